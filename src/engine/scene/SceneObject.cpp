/*
 * Keeps the scene's tree of objects: who owns whom, which objects count as active, and how an
 * object leaves the scene. New nodes start inactive and wake only through RefreshActive, which
 * first settles the flags of the subtree and then refreshes the components whose state changed.
 * Moving a node is Detach followed by Adopt, after which the active state must be worked out
 * again. Hooks may change the tree while these methods run, so loops that call them walk copied
 * Refs or re-check the count at each step.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/Guarded.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/World.h"

namespace Engine {

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {}

// Defaulted here because the header only declares Component, and deleting the owned components
// needs its full definition.
SceneObject::~SceneObject() = default;

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    SceneObject& object = World::ParentOrTop(parent).MakeChild(std::move(name));
    object.RefreshActive();
    return object;
}

// Only links the node in. The caller must run RefreshActive or PropagateActive later, which lets a
// template be filled and configured before anything wakes.
SceneObject& SceneObject::MakeChild(std::string name) {
    Adopt(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))));
    return *_children.back();
}

// An object without a parent lends no transform to its children, so the local placement of a root
// is its world placement.
void SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    child->_parent = this;
    child->SetParentTransform(_parent != nullptr ? this : nullptr);
    _children.push_back(std::move(child));
}

// Needs a parent. The caller becomes the sole owner, and dropping the result would delete the
// subtree. Active flags stay as they were, so a move between two active parents does not switch
// components off and on.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    const auto place = _parent->_children.begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    _parent->_children.erase(place);
    _parent = nullptr;
    SetParentTransform(nullptr);
    return self;
}

void SceneObject::Destroy() {
    // Queues the object once at most; DestroyNow sets the same flag, so a hook that calls Destroy
    // during it adds nothing.
    if (std::exchange(_isDoomed, true)) return;
    World::Get().DestroyLater(*this);
}

// The order matters: components are switched off, then finished, while the tree is still linked.
// Only then is everything retired and unlinked, and the ownership handed to World.
void SceneObject::DestroyNow() {
    if (!IsAlive() || std::exchange(_isBeingDestroyed, true)) return;
    _isDoomed = true;
    SetActive(false);
    for (const Ref<Component> component : GetAllInChildren<Component>()) {
        if (component) component->Finish();
    }
    // A hook may have destroyed an ancestor, and this object with it.
    if (!IsAlive()) return;
    RetireTree();
    World::Get().Bury(Detach());
}

void SceneObject::RetireTree() {
    Retire();
    for (const auto& component : _components) {
        component->Retire();
    }
    for (const auto& child : _children) {
        child->RetireTree();
    }
}

// Parent() is null for a root, so the name of the unseen top never appears: B under root A gives
// "A/B".
std::string SceneObject::Path() const {
    const Ref<SceneObject> parent = Parent();
    return parent ? parent->Path() + '/' + _name : _name;
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(_isActiveSelf, active) != active) RefreshActive();
}

void SceneObject::RefreshActive() {
    // All the flags are settled before the first hook runs, because a hook may change the tree again.
    std::vector<Ref<Component>> changed;
    PropagateActive(changed);
    // Each Ref is tested at its turn, because the hook of an earlier component may have destroyed
    // a later one.
    for (const Ref<Component> component : changed) {
        if (component) component->RefreshState();
    }
}

void SceneObject::PropagateActive(std::vector<Ref<Component>>& changed) {
    // The _isBeingDestroyed test keeps a hook from waking the object again with SetActive(true)
    // during DestroyNow.
    const bool active = _isActiveSelf && !_isBeingDestroyed && _parent != nullptr && _parent->_isActive;
    // Descendants depend on this flag, so when it is unchanged theirs are already right and the
    // walk stops. If a parent goes off above a child that was already off, nothing below that
    // child is reported.
    if (std::exchange(_isActive, active) == active) return;
    for (const auto& component : _components) {
        changed.emplace_back(*component);
    }
    for (const auto& child : _children) {
        child->PropagateActive(changed);
    }
}

void SceneObject::SetParent(Ref<SceneObject> parent, Keep keep) {
    SceneObject& newParent = World::ParentOrTop(parent);
    // Starts at the new parent itself, so an object is refused as its own parent too. This must
    // come before Detach, or a failed call would leave the tree changed.
    for (const SceneObject* ancestor = &newParent; ancestor != nullptr; ancestor = ancestor->_parent) {
        if (ancestor == this) throw std::logic_error(fmt::format("{} cannot be put under itself", Path()));
    }

    // World values are read before Detach, which cuts the link to the old parent's transform that
    // they are computed from.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = Scale();
    newParent.Adopt(Detach());
    if (keep == Keep::WorldPlacement) {
        SetPosition(position);
        SetRotation(rotation);
        const Vec3 parentScale = newParent.Scale();
        // World scale 2 under a parent of scale 4 becomes local scale 0.5. If the parent is flat
        // on an axis there is no such quotient, and the local scale stays as it was.
        if (parentScale.x * parentScale.y * parentScale.z != 0) SetLocalScale(scale / parentScale);
    }
    // The count is read anew at each step because a hook may add components.
    for (int index = 0; index < ComponentCount(); ++index) {
        Component& component = ComponentAt(index);
        Guarded(component, [&] { component.OnParentChanged(); });
    }
    RefreshActive();
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> children;
    children.reserve(_children.size());
    for (const auto& child : _children) {
        children.emplace_back(*child);
    }
    return children;
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

// Rotating shifts the siblings in between by one and keeps their order. In A B C D, moving A to 2
// gives B C A D, and moving D to 1 gives A D B C. A negative index counts as 0.
void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = _parent->_children;
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + std::clamp(index, 0, _parent->ChildCount() - 1);
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    if (path.starts_with('/')) {
        // In a scene's prototype, it is the prototype that stands above the roots.
        const bool isAboveRoots = _parent == nullptr || _parent == &World::Get().Shelf();
        return isAboveRoots ? Find(path.substr(1)) : _parent->Find(path);
    }
    if (path.empty()) return const_cast<SceneObject*>(this);

    // "arm/hand" splits into "arm" and "hand". For a last name there is no slash, and both clamps
    // make the rest empty instead of letting substr throw.
    const size_t slash = std::min(path.find('/'), path.size());
    const std::string_view name = path.substr(0, slash);
    const std::string_view rest = path.substr(std::min(slash + 1, path.size()));
    if (name == ".") return Find(rest);
    if (name == "..") return _parent != nullptr ? _parent->Find(rest) : nullptr;
    // Siblings may share a name: if the first match lacks the rest of the path, the next one is
    // tried.
    for (const auto& child : _children) {
        if (child->_name != name) continue;
        if (const Ref<SceneObject> found = child->Find(rest)) return found;
    }
    return {};
}

Ref<SceneObject> SceneObject::Child(std::string_view path) const {
    const Ref<SceneObject> found = Find(path);
    if (!found) throw std::runtime_error(fmt::format("{} has no child {}", Path(), path));
    return found;
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
    throw std::runtime_error(fmt::format("{} has no {}", Path(), TypeName(type)));
}

// Runs no hook. The owner is set first, so the component knows its object by the time Awaken or
// Configure reaches it.
Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    component->_object = this;
    return *_components.emplace_back(std::move(component));
}

void SceneObject::Awaken(Component& component) {
    component.RefreshState();
}

bool SceneObject::SendMessage(std::string_view method, std::string_view argument) {
    bool isUnderstood = false;
    // A called method may add components or destroy this object, hence the fresh count and the
    // IsAlive test before each step.
    for (int index = 0; index < ComponentCount() && IsAlive(); ++index) {
        Component& component = ComponentAt(index);
        if (const ComponentTypes::Method* call = ComponentTypes::FindMethod(component, method)) {
            isUnderstood = true;
            Guarded(component, [&] { (*call)(component, argument); });
        }
    }
    return isUnderstood;
}

bool SceneObject::Understands(std::string_view method) const {
    return std::ranges::any_of(_components, [method](const auto& component) {
        return ComponentTypes::FindMethod(*component, method) != nullptr;
    });
}

}  // namespace Engine
