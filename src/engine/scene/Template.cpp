/*
 * Turns a parsed JSON tree into live objects in three passes: Build makes all objects and
 * components asleep, Configure feeds the components their settings, and only then are the active
 * flags spread and the hooks run. A prototype stops after the second pass, so it stays asleep.
 * Build collects the components in a list that Configure walks in the same order, parents before
 * their children.
 */
#include "engine/scene/Template.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Properties.h"
#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

using Json = nlohmann::ordered_json;

/// A null value, over which a loop does nothing, where the key is missing.
const Json& Member(const Json& node, std::string_view key) {
    // Static, because the function returns a reference that must outlive the call.
    static const Json NONE;
    const auto found = node.find(key);
    return found != node.end() ? *found : NONE;
}

std::string_view SourceOf(const Json& node) {
    const Json& source = Member(node, "source");
    return source.is_string() ? std::string_view(source.get_ref<const std::string&>()) : "template";
}

void ReadPlacement(const Properties& node, SceneObject& object) {
    object.SetTag(node.Get<std::string>("tag", {}));
    object.SetLocalPosition(node.Get("position", Vec3{0}));
    object.SetLocalEulerAngles(node.Get("rotation", Vec3{0}));
    object.SetLocalScale(node.Get("scale", Vec3{1}));
    // Without a "layer" key the object keeps the layer that Build gave it from its parent.
    if (const Properties name = node["layer"]) {
        const int layer = Layer::FromName(name.ToText());
        if (layer < 0) name.Fail("there is no such layer");
        object.SetLayer(layer);
    }
}

}  // namespace

// Holds bare pointers into the JSON tree and the new objects, so it is good only for the one
// Configure call that follows Build.
struct Template::Unconfigured {
    Component* component;
    const Json* settings;
    std::string_view source;
};

Template::Template(const AssetSource& source)
    : Asset(source.name), _tree(std::make_unique<Json>(Json::parse(source.bytes))), _archive(source.archive) {}

Template::~Template() {
    // A template without a prototype may be let go on a worker, where no Ref may be followed.
    if (_prototype != nullptr && _prototype) _prototype->DestroyNow();
}

Ref<SceneObject> Template::Instantiate(Ref<SceneObject> parent) const {
    SceneObject& root = MakeAsleep(World::ParentOrTop(parent));
    root.RefreshActive();
    return root;
}

// The template's own top node is not built, only its children. One list serves all roots, so every
// flag is set before the first hook runs; waking root by root would show early hooks a
// half-sleeping scene.
void Template::InstantiateAsScene() const {
    std::vector<Unconfigured> components;
    std::vector<Ref<SceneObject>> roots;
    for (const Json& child : Member(*_tree, "children")) {
        roots.emplace_back(Build(child, World::Get().Top(), Layer::DEFAULT, components));
    }
    Configure(components);

    std::vector<Ref<Component>> woken;
    for (const Ref<SceneObject> root : roots) {
        root->PropagateActive(woken);
    }
    for (const Ref<Component> component : woken) {
        if (component) component->RefreshState();
    }
}

// Made on first use and then shared by later calls, so changes to it are seen by all its readers.
Ref<SceneObject> Template::Prototype() const {
    if (!_prototype) _prototype = MakeAsleep(World::Get().Shelf());
    return _prototype;
}

SceneObject& Template::MakeAsleep(SceneObject& parent) const {
    std::vector<Unconfigured> components;
    SceneObject& root = Build(*_tree, parent, parent.GetLayer(), components);
    Configure(components);
    return root;
}

SceneObject& Template::Build(const Json& node, SceneObject& parent, int layer,
                             std::vector<Unconfigured>& components) const {
    SceneObject& object = parent.MakeChild(node.value("name", ""));
    // Written directly, since SetActive would refresh the state and could wake the object before
    // its components are configured.
    object._isActiveSelf = node.value("active", true);
    object.SetLayer(layer);
    Properties::Context context{SourceOf(node)};
    Guarded(*this, [&] { ReadPlacement({&node, context}, object); });

    for (const Json& entry : Member(node, "components")) {
        const auto& type = entry.at("type").get_ref<const std::string&>();
        if (std::unique_ptr<Component> component = ComponentTypes::Make(type)) {
            // A component without settings is still listed, with a null value, so that its
            // Configure runs as well.
            components.push_back({&object.Attach(std::move(component)), &Member(entry, "settings"), context.source});
        } else {
            Log::Error("{}: unknown component {}", context.source, type);
        }
    }
    for (const Json& child : Member(node, "children")) {
        // Passes on the layer after ReadPlacement, so a layer named on one node holds for
        // everything below it until another node names its own.
        Build(child, object, object.GetLayer(), components);
    }
    return object;
}

void Template::Configure(const std::vector<Unconfigured>& components) const {
    Properties::Context context{.archive = _archive};
    for (const Unconfigured& entry : components) {
        context.source = entry.source;
        context.object = entry.component->Object();
        // The context is reused, so what one component visited must not carry over to the next.
        context.visited.clear();
        Guarded(*entry.component, [&] {
            const Properties settings(entry.settings, context);
            // Sets the field before any state refresh, so a component that starts disabled is
            // never briefly enabled.
            settings.Read("enabled", entry.component->_isEnabled);
            entry.component->Configure(settings);
            // Comes last, once the component has had its chance to read its keys.
            settings.RejectUnreadKeys();
        });
    }
}

}  // namespace Engine
