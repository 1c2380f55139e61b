/*
 * Walks a JSON tree through light views, each a pointer to a value, a shared Context and the key
 * it was found under. Looking up a key, or listing a map's entries, notes the value's address in
 * the Context. The Convert overloads turn a value into a field or call Fail, which throws with the
 * source and setting named. After the target has configured itself, RejectUnreadKeys compares the
 * tree with the noted addresses, so it must run last. The views own nothing: the JSON and the
 * Context must outlive them and stay in place.
 */
#include "engine/assets/Properties.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Signal.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

using Json = nlohmann::ordered_json;

// A JSON null is stored as no value, so `"size": null` acts as if the key were absent.
Properties::Properties(const Json* value, Context& context, std::string_view key)
    : _value(value != nullptr && !value->is_null() ? value : nullptr), _context(&context), _key(key) {}

// The JSON and the Context live only for this call, so `configure` must copy what it needs and
// keep no view.
void Properties::Parse(const AssetSource& source, void* target, void (*configure)(void*, const Properties&)) {
    const Json json = Json::parse(source.bytes);
    Context context{source.name, source.archive};
    const Properties all(&json, context);
    configure(target, all);
    all.RejectUnreadKeys();
}

bool Properties::IsList() const {
    return _value != nullptr && _value->is_array();
}

bool Properties::IsMap() const {
    return _value != nullptr && _value->is_object();
}

bool Properties::IsText() const {
    return _value != nullptr && _value->is_string();
}

Properties Properties::Visit(const Json& value, std::string_view key) const {
    _context->visited.push_back(&value);
    return {&value, *_context, key};
}

// An absent value yields another absent one, so lookups can be chained without a test at each
// step; a value that is not a map throws.
Properties Properties::operator[](std::string_view key) const {
    if (_value == nullptr) return {nullptr, *_context};
    if (!IsMap()) Fail("expected a map");
    for (const auto& [name, value] : _value->get_ref<const Json::object_t&>()) {
        // Passes the name held in the JSON, not the caller's `key`, which may be gone while the
        // view still points at it.
        if (name == key) return Visit(value, name);
    }
    return {nullptr, *_context};
}

std::vector<Properties> Properties::Items() const {
    if (_value == nullptr) return {};
    if (!IsList()) return {*this};
    std::vector<Properties> items;
    for (const Json& item : *_value) {
        // Items have no key of their own, so they borrow the list's for messages. They are not
        // noted as visited, since only map entries are checked.
        items.emplace_back(&item, *_context, _key);
    }
    return items;
}

std::vector<Properties> Properties::Entries() const {
    if (_value == nullptr) return {};
    if (!IsMap()) Fail("expected a map");
    std::vector<Properties> entries;
    for (const auto& [name, value] : _value->get_ref<const Json::object_t&>()) {
        // Every entry counts as read from here on, even if the caller ignores it; the keys inside
        // it must still be read.
        entries.push_back(Visit(value, name));
    }
    return entries;
}

std::string Properties::ToText() const {
    if (_value == nullptr) return {};
    return IsText() ? _value->get<std::string>() : _value->dump();
}

// Gives, say, `Button: size: big: expected a number`; a view without a key leaves out the setting
// and its value.
void Properties::Fail(std::string_view problem) const {
    const std::string setting = _key.empty() ? "" : fmt::format("{}: {}: ", _key, ToText());
    throw std::runtime_error(fmt::format("{}: {}{}", _context->source, setting, problem));
}

void Properties::RejectUnreadKeys() const {
    // Items gives back the value itself when it is not a list, so without this test the recursion
    // would never end.
    if (IsList()) {
        for (const Properties& item : Items()) {
            item.RejectUnreadKeys();
        }
    }
    if (!IsMap()) return;
    for (const auto& [name, value] : _value->get_ref<const Json::object_t&>()) {
        // Built directly, because going through Visit would mark the entry as read and nothing
        // would ever be rejected.
        const Properties entry(&value, *_context, name);
        // A null entry is let through, as a lookup treats it as absent.
        if (entry && std::ranges::find(_context->visited, &value) == _context->visited.end()) {
            entry.Fail("unknown setting");
        }
        entry.RejectUnreadKeys();
    }
}

void Properties::Convert(bool& field) const {
    if (_value == nullptr || !_value->is_boolean()) Fail("expected true or false");
    field = _value->get<bool>();
}

void Properties::Convert(int& field) const {
    // Judged by how the number is written: 2 passes, 2.0 does not.
    if (_value == nullptr || !_value->is_number_integer()) Fail("expected a whole number");
    field = _value->get<int>();
}

void Properties::Convert(float& field) const {
    if (_value == nullptr || !_value->is_number()) Fail("expected a number");
    field = _value->get<float>();
}

void Properties::Convert(std::string& field) const {
    // Numbers and booleans are accepted and become their JSON text, so 12 gives "12"; only lists,
    // maps and absent values are refused.
    if (_value == nullptr || _value->is_structured()) Fail("expected a text");
    field = ToText();
}

void Properties::Convert(Color& field) const {
    const std::optional<Color> color = Color::Parse(ToText());
    if (!color) Fail("expected a colour such as \"#3DC46B\"");
    field = *color;
}

void Properties::Convert(Ref<SceneObject>& field) const {
    field = _context->object->Find(As<std::string>());
    if (!field) Fail("there is no such object");
}

// Fills `count` floats that lie side by side: for three, 2 gives (2, 2, 2), while [1, 2] throws.
void Properties::ConvertNumbers(float* numbers, size_t count) const {
    if (!IsList()) {
        std::fill_n(numbers, count, As<float>());
        return;
    }
    if (_value->size() != count) Fail(fmt::format("expected {} numbers", count));
    for (size_t index = 0; index < count; ++index) {
        numbers[index] = Properties(&(*_value)[index], *_context, _key).As<float>();
    }
}

// The names must stand in the order of the enumerators, counted from 0: with "left", "right" the
// text "right" gives 1.
int Properties::IndexAmong(std::initializer_list<std::string_view> names) const {
    const auto* found = std::ranges::find(names, ToText());
    if (found == names.end()) Fail(fmt::format("expected one of {}", fmt::join(names, ", ")));
    return static_cast<int>(found - names.begin());
}

template <class... Args>
void Properties::BindMethods(std::string_view key, Signal<Args...>& signal) const {
    for (const Properties& call : (*this)[key].Items()) {
        const auto target = call.Get("target", _context->object);
        const auto method = call["method"].As<std::string>();
        const auto fixedArgument = call.Get<std::optional<std::string>>("arg", std::nullopt);
        // Checked while binding, so a misspelt method fails at load and not when the signal first
        // fires.
        if (!target->Understands(method)) call["method"].Fail("no component of the target has that method");
        signal.Connect(target, [=](Args... args) {
            // A fixed argument wins over what the signal sends. Otherwise the signal's arguments
            // are joined as text: 5 is sent as "5", and a signal without arguments sends an empty
            // text.
            target->SendMessage(method, fixedArgument.value_or((std::string() + ... + fmt::to_string(args))));
        });
    }
}

// BindMethods is defined only in this source file, so a further kind of signal needs its own
// overload here.
void Properties::Bind(std::string_view key, Signal<>& signal) const {
    BindMethods(key, signal);
}

void Properties::Bind(std::string_view key, Signal<bool>& signal) const {
    BindMethods(key, signal);
}

void Properties::Bind(std::string_view key, Signal<int>& signal) const {
    BindMethods(key, signal);
}

void Properties::Bind(std::string_view key, Signal<float>& signal) const {
    BindMethods(key, signal);
}

void Properties::Bind(std::string_view key, Signal<const std::string&>& signal) const {
    BindMethods(key, signal);
}

}  // namespace Engine
