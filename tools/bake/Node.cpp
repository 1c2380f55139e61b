/*
 * Gives typed access to a value read from YAML and turns it into JSON. Each conversion checks
 * which alternative the variant holds and otherwise goes through Fail, which throws an Error with
 * the node's own place. The list and map readers treat null as empty, and the lookups and edits by
 * key are built on them.
 */
#include "bake/Node.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Bake {

Node::Node(Value value, Location where) : _value(std::move(value)), _where(std::move(where)) {}

void Node::Fail(const std::string& message) const {
    throw Error(_where, message);
}

template <>
bool Node::As() const {
    if (!IsBool()) Fail("expected true or false");
    return std::get<bool>(_value);
}

// A number written with a fraction is refused even if it is whole, so 3.0 fails, and so does
// 3000000000, which does not fit an int.
template <>
int Node::As() const {
    const auto* whole = std::get_if<int64_t>(&_value);
    if (whole == nullptr || !std::in_range<int>(*whole)) Fail("expected a whole number");
    return static_cast<int>(*whole);
}

template <>
double Node::As() const {
    if (!IsNumber()) Fail("expected a number");
    const auto* whole = std::get_if<int64_t>(&_value);
    // Whole numbers are held as int64_t, so a setting of 2 has to be widened here to serve as 2.0.
    return whole != nullptr ? static_cast<double>(*whole) : std::get<double>(_value);
}

template <>
float Node::As() const {
    return static_cast<float>(As<double>());
}

template <>
std::string Node::As() const {
    // Text has to return before the JSON step: dump would put quotes around it, and ToJson calls
    // this method for text. Numbers and booleans come out as JSON writes them, such as "5" or
    // "true".
    if (IsText()) return std::get<std::string>(_value);
    if (!IsNumber() && !IsBool()) Fail("expected a text");
    return ToJson().dump();
}

template <>
Engine::Color Node::As() const {
    // A value that is no text ends in the same message as a text that does not parse.
    const auto color = IsText() ? Engine::Color::Parse(As<std::string>()) : std::nullopt;
    if (!color) Fail(R"(expected a colour, "#RRGGBB" or "#RRGGBBAA")");
    return *color;
}

// One number fills every axis, so 2 read as a Vec3 gives (2, 2, 2). A list must have exactly as
// many items as the vector has axes, and a bad item fails at its own place.
template <typename Vector>
Vector Node::AsVector() const {
    if (IsNumber()) return Vector(As<float>());
    if (!IsList() || std::ssize(Items()) != Vector::length())
        Fail(fmt::format("expected {} numbers", Vector::length()));
    Vector vector{};
    for (int axis = 0; axis < Vector::length(); ++axis) {
        vector[axis] = Items()[axis].As<float>();
    }
    return vector;
}

template <>
Engine::Vec2 Node::As() const {
    return AsVector<Engine::Vec2>();
}

template <>
Engine::Vec3 Node::As() const {
    return AsVector<Engine::Vec3>();
}

template <>
Engine::Vec4 Node::As() const {
    return AsVector<Engine::Vec4>();
}

const Node::List& Node::Items() const {
    // The result is a reference, so the empty list has to outlive the call.
    static const List NONE;
    if (IsNull()) return NONE;
    if (!IsList()) Fail("expected a list");
    return std::get<List>(_value);
}

const Node::Map& Node::Members() const {
    static const Map NONE;
    if (IsNull()) return NONE;
    if (!IsMap()) Fail("expected a map");
    return std::get<Map>(_value);
}

// Searches in written order and returns a pointer into this node, which Set and Remove can leave
// dangling. A node that is neither a map nor null throws.
const Node* Node::Find(std::string_view key) const {
    const auto found = std::ranges::find(Members(), key, &Member::key);
    return found == Members().end() ? nullptr : &found->value;
}

const Node& Node::At(std::string_view key) const {
    const Node* value = Find(key);
    if (value == nullptr) Fail(fmt::format("'{}' is missing", key));
    return *value;
}

void Node::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, value] : Members()) {
        if (std::ranges::find(keys, key) != keys.end()) continue;
        // Fails on the value rather than on the map, so that the message leads to the line of the
        // unknown key.
        value.Fail(fmt::format("unknown key '{}'; known here: {}", key, fmt::join(keys, ", ")));
    }
}

void Node::Set(std::string_view key, Node value) {
    // Turns null into a map, so that a default node can be filled key by key. For a list or a
    // scalar, Members throws before anything is changed.
    if (Members().empty()) _value = Map{};
    auto& members = std::get<Map>(_value);
    const auto found = std::ranges::find(members, key, &Member::key);
    if (found == members.end()) {
        members.push_back({std::string(key), std::move(value)});
    } else {
        found->value = std::move(value);
    }
}

void Node::Remove(std::string_view key) {
    // Also covers null, for which the std::get below would throw.
    if (Find(key) == nullptr) return;
    std::erase_if(std::get<Map>(_value), [key](const Member& member) { return member.key == key; });
}

nlohmann::ordered_json Node::ToJson() const {
    using Json = nlohmann::ordered_json;
    if (IsBool()) return As<bool>();
    if (const auto* whole = std::get_if<int64_t>(&_value)) return *whole;
    if (IsNumber()) return As<double>();
    if (IsText()) return As<std::string>();
    // Stays null if the node is neither a list nor a map by now.
    Json json;
    if (IsList()) {
        json = Json::array();
        for (const Node& item : Items()) {
            json.push_back(item.ToJson());
        }
    } else if (IsMap()) {
        json = Json::object();
        for (const auto& [key, value] : Members()) {
            json[key] = value.ToJson();
        }
    }
    return json;
}

}  // namespace Bake
