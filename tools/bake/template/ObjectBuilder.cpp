/*
 * Builds the JSON of one object from its stack of layers. The constructor resolves the includes
 * and applies the keys from the bottom layer to the top, sorting them into properties, components
 * and children. Keys meant for a child are not applied here but stacked up as that child's layers.
 * Build then writes the object and makes a further builder for each child, which repeats the
 * process one level down.
 */
#include "bake/template/ObjectBuilder.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "bake/data/References.h"

namespace Bake {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* RECT_TRANSFORM = "RectTransform";
constexpr std::array RECT_KEYS{"at", "size", "anchor", "pivot", "inset"};
constexpr std::array PLACEMENT_KEYS{"position", "rotation", "scale"};
constexpr std::array LABEL_KEYS{"layer", "tag"};

bool IsOneOf(const std::string& key, const auto& keys) {
    return std::ranges::find(keys, key) != keys.end();
}

Node MapOf(const std::string& key, const Node& value) {
    return {Node::Map{{key, value}}, value.Where()};
}

Node EmptyMap(const Location& where) {
    return {Node::Map{}, where};
}

/// Maps are merged key by key, and a null takes its key away. All else is replaced.
Node Merge(const Node* base, const Node& over) {
    // A list does not merge with the one below it. Its items are merged onto nothing, which still
    // clears the null keys inside them.
    if (over.IsList()) {
        Node::List items;
        for (const Node& item : over.Items()) {
            items.push_back(Merge(nullptr, item));
        }
        return {std::move(items), over.Where()};
    }
    if (!over.IsMap()) return over;
    // {a: 1, b: 2} under {a: null, c: 3} gives {b: 2, c: 3}. A base that is no map counts as
    // empty.
    Node merged = base != nullptr && base->IsMap() ? *base : EmptyMap(over.Where());
    for (const auto& [key, value] : over.Members()) {
        if (value.IsNull()) {
            merged.Remove(key);
        } else {
            merged.Set(key, Merge(merged.Find(key), value));
        }
    }
    return merged;
}

}  // namespace

// There has to be at least one layer, since the last one gives the object its location.
ObjectBuilder::ObjectBuilder(std::string name, Layers layers, Source& source)
    : _name(std::move(name)), _source(source), _where(layers.back().keys.Where()) {
    ResolveIncludes(layers, source);
    for (const Layer& layer : layers) {
        for (const Member& member : layer.keys.Members()) {
            source.Attempt([&] { Apply(member.key, {member.value, layer.includers}); });
        }
    }
}

// Sorts a key by its form and name. Whatever matches nothing is taken for a child's name or path,
// so a new key needs its own branch before the last one.
void ObjectBuilder::Apply(const std::string& key, const Layer& value) {
    if (key.starts_with('+')) {
        MergeComponent(key.substr(1), value.keys);
    } else if (key == "components") {
        for (const Node& type : value.keys.Items()) {
            // Merging an empty map adds the component if it is new and leaves the settings of an
            // existing one alone.
            if (!type.IsNull()) MergeComponent(type.As<std::string>(), EmptyMap(type.Where()));
        }
    } else if (key == "active" || IsOneOf(key, LABEL_KEYS) || IsOneOf(key, PLACEMENT_KEYS)) {
        SetProperty(key, value.keys);
    } else if (IsOneOf(key, RECT_KEYS)) {
        SetRectSetting(key, value.keys);
    } else if (key == "model") {
        SetModel(value.keys);
    } else if (key == "children") {
        AddChildren(value);
    } else {
        MergeChild(key, value);
    }
}

void ObjectBuilder::SetProperty(const std::string& key, const Node& value) {
    if (value.IsNull()) {
        _properties.Remove(key);
    } else if (key == "active") {
        _properties.Set(key, {value.As<bool>(), value.Where()});
    } else if (IsOneOf(key, LABEL_KEYS)) {
        _properties.Set(key, {value.As<std::string>(), value.Where()});
    } else {
        // The numbers are stored as written, since a float would print with stray digits.
        std::ignore = value.As<Engine::Vec3>();
        // A single number stands for all three axes: 2 becomes [2, 2, 2].
        _properties.Set(key, value.IsList() ? value : Node(Node::List{value, value, value}, value.Where()));
    }
}

void ObjectBuilder::SetRectSetting(const std::string& key, const Node& value) {
    // Taking away a setting that is not there must not create an empty RectTransform.
    if (value.IsNull() && _components.Find(RECT_TRANSFORM) == nullptr) return;
    MergeComponent(RECT_TRANSFORM, MapOf(key, value));
}

void ObjectBuilder::SetModel(const Node& mesh) {
    // A null takes both components away. A mesh replaces only the mesh, and the settings that
    // either component already has remain.
    MergeComponent("MeshFilter", mesh.IsNull() ? mesh : MapOf("mesh", mesh));
    MergeComponent("MeshRenderer", mesh.IsNull() ? mesh : EmptyMap(mesh.Where()));
}

// A null removes the component, a map is merged over its settings, and anything else is an error.
void ObjectBuilder::MergeComponent(const std::string& type, const Node& settings) {
    if (!settings.IsMap() && !settings.IsNull()) settings.Fail(fmt::format("the settings of '{}' must be a map", type));
    if (settings.IsNull()) {
        _components.Remove(type);
    } else {
        _components.Set(type, Merge(_components.Find(type), settings));
    }
}

void ObjectBuilder::AddChildren(const Layer& list) {
    for (Node keys : list.keys.Items()) {
        if (keys.IsNull()) continue;
        auto name = keys.At("name").As<std::string>();
        keys.Remove("name");
        // A listed child is added even if the name is taken. The includers go along, so that an
        // include circle running through children is noticed.
        _children.push_back({std::move(name), {{std::move(keys), list.includers}}});
    }
}

void ObjectBuilder::MergeChild(const std::string& path, const Layer& layer) {
    const Node& keys = layer.keys;
    if (!keys.IsMap() && !keys.IsNull()) {
        // A misspelt key with a plain value ends up here, hence the three guesses in the message.
        keys.Fail(fmt::format("'{}' is neither a key of an object, nor a parameter of what '{}' includes, nor a child",
                              path, _name));
    }
    const size_t slash = path.find('/');
    const std::string name = path.substr(0, slash);
    const auto child = std::ranges::find(_children, name, &Child::name);
    // A path is followed one step at a time. "panel/title/+Text" gives the child "panel" a layer
    // with the key "title/+Text", and that child's builder takes the next step. The child must
    // exist already, since a path creates none.
    if (slash != std::string::npos) {
        if (child == _children.end()) keys.Fail(fmt::format("'{}' has no child '{}'", _name, name));
        child->layers.push_back({MapOf(path.substr(slash + 1), keys), layer.includers});
    } else if (keys.IsNull()) {
        // Removing a child that is not there does nothing.
        if (child != _children.end()) _children.erase(child);
    } else if (child == _children.end()) {
        _children.push_back({name, {layer}});
    } else {
        child->layers.push_back(layer);
    }
}

Json ObjectBuilder::BuildComponents() const {
    Node::Map components = _components.Members();
    // RectTransform goes first, and the others keep the order in which they were added.
    std::ranges::stable_partition(components, [](const Member& component) { return component.key == RECT_TRANSFORM; });
    Json list = Json::array();
    for (const auto& [type, settings] : components) {
        // Only the merged settings are looked at, so an asset that a higher layer replaced does
        // not count.
        RequireNamedAssets(settings, _source);
        list.push_back({{"type", type}, {"settings", settings.ToJson()}});
    }
    return list;
}

Json ObjectBuilder::Build() const {
    Json object{{"name", _name}, {"source", _where.ToString()}};
    for (const auto& [key, value] : _properties.Members()) {
        object[key] = value.ToJson();
    }
    if (!_components.Members().empty()) object["components"] = BuildComponents();
    for (const Child& child : _children) {
        _source.Attempt([&] {
            // The child is built in full before the list is touched, so one that fails leaves
            // neither an entry nor an empty list.
            Json built = ObjectBuilder(child.name, child.layers, _source).Build();
            object["children"].push_back(std::move(built));
        });
    }
    return object;
}

}  // namespace Bake
