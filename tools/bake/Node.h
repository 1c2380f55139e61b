#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "bake/Error.h"
#include "engine/core/Color.h"

namespace Bake {

struct Member;

/// A value read from YAML, with its type settled and the place where it was written. It is a plain value: a copy is
/// deep, and threads may share one. Asking it for what it does not hold throws an Error that names that place.
class Node {
public:
    using List = std::vector<Node>;
    using Map = std::vector<Member>;
    using Value = std::variant<std::monostate, bool, int64_t, double, std::string, List, Map>;

    Node() = default;
    Node(Value value, Location where);

    const Location& Where() const { return _where; }
    [[noreturn]] void Fail(const std::string& message) const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
    bool IsBool() const { return std::holds_alternative<bool>(_value); }
    bool IsNumber() const { return std::holds_alternative<int64_t>(_value) || std::holds_alternative<double>(_value); }
    bool IsText() const { return std::holds_alternative<std::string>(_value); }
    bool IsList() const { return std::holds_alternative<List>(_value); }
    bool IsMap() const { return std::holds_alternative<Map>(_value); }

    /// For bool, int, float, double, std::string (any scalar), Engine::Color and Engine::Vec2 to Vec4 (a list, or one
    /// number for all).
    template <typename T>
    T As() const;

    /// Null counts as an empty list.
    const List& Items() const;
    /// In the order written. Null counts as an empty map.
    const Map& Members() const;

    const Node* Find(std::string_view key) const;
    const Node& At(std::string_view key) const;
    /// The fallback stands in for a key that is missing or null.
    template <typename T>
    T Get(std::string_view key, T fallback) const {
        const Node* value = Find(key);
        return value != nullptr && !value->IsNull() ? value->As<T>() : fallback;
    }
    /// Refuses any other key, so that a misspelt one is noticed.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    /// A key that is there already keeps its position.
    void Set(std::string_view key, Node value);
    void Remove(std::string_view key);

    nlohmann::ordered_json ToJson() const;

private:
    template <typename Vector>
    Vector AsVector() const;

    Value _value;
    Location _where;
};

struct Member {
    std::string key;
    Node value;
};

template <>
bool Node::As() const;
template <>
int Node::As() const;
template <>
float Node::As() const;
template <>
double Node::As() const;
template <>
std::string Node::As() const;
template <>
Engine::Color Node::As() const;
template <>
Engine::Vec2 Node::As() const;
template <>
Engine::Vec3 Node::As() const;
template <>
Engine::Vec4 Node::As() const;

}  // namespace Bake
