#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bake/Node.h"
#include "bake/model/geometry/Dice.h"
#include "bake/model/geometry/Face.h"

namespace Bake {

class Catalog;

/// What arithmetic works on: a colour, or a number, which fills all three channels.
struct Quantity {
    Vec3 channels{0};
    bool isColor = false;
};

/// A node of a model together with the names in force where it stands. It is worked out only when asked for, and as
/// what it is asked for; its chance comes from its own seed, so it gives the same answer every time.
class Value {
public:
    Value(const Node& node, Catalog& catalog) : _node(&node), _catalog(&catalog) {}

    const Location& Where() const { return _node->Where(); }
    [[noreturn]] void Fail(const std::string& message) const { _node->Fail(message); }
    Catalog& Names() const { return *_catalog; }
    uint64_t Seed() const { return _seed; }

    Value With(std::string name, Value value) const;
    Value With(std::string name, float number) const;
    Value WithSeed(uint64_t seed) const;
    /// A variable, a parameter or a palette entry.
    std::optional<Value> Lookup(std::string_view name) const;

    bool IsList() const { return Resolved()._node->IsList(); }
    bool IsMap() const { return Resolved()._node->IsMap(); }
    /// What a lone name stands for, or what a `pick` picks.
    Value Resolved() const;

    Quantity Evaluate() const;
    float Number() const;
    /// A whole number from `min` to `max`.
    int Count(int min, int max) const;
    Vec3 Color() const;
    /// A list of numbers, or one for all.
    Vec2 Pair() const;
    Vec3 Triple() const;
    std::vector<float> Numbers(size_t minCount, size_t maxCount) const;
    /// A word as it is written, but for `$name` and `${name}`.
    std::string Text() const;
    std::string Interpolate(std::string_view text) const;
    /// A list of words, or a single one.
    std::vector<std::string> Words() const;
    std::vector<Value> Items() const;

    std::vector<std::string> Keys() const;
    /// A key whose value is null counts as missing.
    std::optional<Value> Find(std::string_view key) const;
    Value At(std::string_view key) const;
    float Get(std::string_view key, float fallback) const;
    int GetCount(std::string_view key, int fallback, int min, int max) const;
    bool Flag(std::string_view key) const { return Get(key, 0) != 0; }
    /// Refuses any key that is not among these, which are separated by spaces.
    void AllowOnly(std::string_view keys) const;

private:
    struct Binding;

    Value Child(const Node& node, uint64_t salt) const;
    std::optional<Value> Picked() const;

    const Node* _node;
    Catalog* _catalog;
    std::shared_ptr<const Binding> _bindings;
    std::optional<float> _number;  ///< Stands in for the node, for a counter.
    uint64_t _seed = 0;
    int _lookups = 0;  ///< How many names were followed to get here; bounds a name defined by itself.
};

/// Whether a word is one of those in a text, which are separated by spaces.
bool IsAmong(std::string_view word, std::string_view words);

}  // namespace Bake
