#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/Asset.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"

namespace Engine {

class Component;
class SceneObject;
template <class... Args>
class Signal;

/// A view of baked settings: those of a component in a template, or of a material, clip or skeleton.
///
/// `Read("size", _size)` leaves the field alone when the key is absent, and throws, naming the source, when the value
/// does not fit. A field may be a bool, int, float, text, colour or vector (one number stands for all its parts); an
/// optional or a vector of any of these; a shared pointer to an asset, given by name; or a Ref to an object or a
/// component, given by its path from the configured object (".." climbs, a leading "/" starts at the scene's roots).
/// A struct with a `Configure(const Properties&)` is read as a map.
class Properties {
public:
    /// What the views into one set of settings share.
    struct Context {
        std::string_view source;  ///< Where the settings were written, for messages.
        std::shared_ptr<Archive> archive;
        Ref<SceneObject> object;
        std::vector<const nlohmann::ordered_json*> visited;
    };

    Properties(const nlohmann::ordered_json* value, Context& context, std::string_view key = {});

    /// Hands an asset's JSON text to `target.Configure`, and throws if a key is left unread.
    template <class T>
    static void Parse(const AssetSource& source, T& target) {
        Parse(source, &target, [](void* self, const Properties& all) { static_cast<T*>(self)->Configure(all); });
    }

    /// Whether there is a value here.
    explicit operator bool() const { return _value != nullptr; }
    bool IsList() const;
    bool IsMap() const;
    bool IsText() const;
    Properties operator[](std::string_view key) const;
    /// A list's items; any other value counts as a list of one, and no value as an empty one.
    std::vector<Properties> Items() const;
    /// A map's values, in the order written; each knows its `Key`.
    std::vector<Properties> Entries() const;
    std::string_view Key() const { return _key; }
    /// A text as it stands, any other value as JSON.
    std::string ToText() const;

    template <class T>
    T As() const {
        T value{};
        Convert(value);
        return value;
    }

    template <class T>
    void Read(std::string_view key, T& field) const {
        if (const Properties value = (*this)[key]) value.Convert(field);
    }

    template <class T>
    T Get(std::string_view key, T fallback) const {
        Read(key, fallback);
        return fallback;
    }

    /// The enumerator whose value is the position of this text among the names.
    template <class Enum>
    Enum AsEnum(std::initializer_list<std::string_view> names) const {
        return static_cast<Enum>(IndexAmong(names));
    }

    template <class Enum>
    void ReadEnum(std::string_view key, Enum& field, std::initializer_list<std::string_view> names) const {
        if (const Properties value = (*this)[key]) field = value.AsEnum<Enum>(names);
    }

    /// Connects a signal to the methods listed under the key, each `{target: PATH, method: NAME, arg: VALUE}`. The
    /// target defaults to the configured object, and the argument to the signal's own.
    void Bind(std::string_view key, Signal<>& signal) const;
    void Bind(std::string_view key, Signal<bool>& signal) const;
    void Bind(std::string_view key, Signal<int>& signal) const;
    void Bind(std::string_view key, Signal<float>& signal) const;
    void Bind(std::string_view key, Signal<const std::string&>& signal) const;

    [[noreturn]] void Fail(std::string_view problem) const;
    /// Throws for a key that nothing has asked for: it is a slip of the pen.
    void RejectUnreadKeys() const;

private:
    static void Parse(const AssetSource& source, void* target, void (*configure)(void*, const Properties&));

    void Convert(bool& field) const;
    void Convert(int& field) const;
    void Convert(float& field) const;
    void Convert(std::string& field) const;
    void Convert(Color& field) const;
    void Convert(Vec2& field) const { ConvertNumbers(&field.x, 2); }
    void Convert(Vec3& field) const { ConvertNumbers(&field.x, 3); }
    void Convert(Vec4& field) const { ConvertNumbers(&field.x, 4); }
    void Convert(Ref<SceneObject>& field) const;

    template <class T>
    void Convert(std::optional<T>& field) const {
        field = As<T>();
    }

    template <class T>
    void Convert(std::vector<T>& field) const {
        field.clear();
        for (const Properties& item : Items()) {
            field.push_back(item.As<T>());
        }
    }

    /// Needs engine/assets/Archive.h where it is used.
    template <class T>
    void Convert(std::shared_ptr<T>& field) const {
        field = Dependent<T>(_context->archive)->template Load<std::remove_const_t<T>>(As<std::string>());
        if (!field) Fail("there is no such asset");
    }

    template <class T>
    void Convert(Ref<T>& field) const {
        field = Dependent<T>(As<Ref<SceneObject>>())->template Get<T>();
        if (!field) Fail("that object lacks the component");
    }

    template <class T>
    requires requires(T& field, const Properties& settings) { field.Configure(settings); }
    void Convert(T& field) const { field.Configure(*this); }

    /// Puts off looking into a type that is only declared here until the template around it is used.
    template <class, class Value>
    static const Value& Dependent(const Value& value) {
        return value;
    }

    void ConvertNumbers(float* numbers, size_t count) const;
    int IndexAmong(std::initializer_list<std::string_view> names) const;
    Properties Visit(const nlohmann::ordered_json& value, std::string_view key) const;
    template <class... Args>
    void BindMethods(std::string_view key, Signal<Args...>& signal) const;

    const nlohmann::ordered_json* _value;
    Context* _context;
    std::string_view _key;
};

}  // namespace Engine
