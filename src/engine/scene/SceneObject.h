#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Transform.h"

namespace Engine {

class Component;

/// A named node of the scene's tree, with a placement, children and components.
///
/// A parent owns its children and an object its components; everything else holds a Ref.
class SceneObject final : public Entity, public Transform {
public:
    /// An empty, active object; without a parent, at the top of the scene.
    static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = {});
    ~SceneObject() override;

    /// Destroys it and all below it at the end of this frame.
    void Destroy();
    /// Runs its last hooks and takes it out of the scene at once.
    void DestroyNow();
    /// Whether it, or an ancestor, will be gone by the end of this frame.
    bool IsDoomed() const { return _isDoomed || (_parent != nullptr && _parent->IsDoomed()); }

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string_view tag) { _tag = tag; }
    int GetLayer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    /// The names from its root down to itself, joined by slashes.
    std::string Path() const;

    /// Whether it and all its ancestors are switched on.
    bool IsActive() const { return _isActive; }
    bool IsActiveSelf() const { return _isActiveSelf; }
    void SetActive(bool active);

    enum class Keep { LocalPlacement, WorldPlacement };

    /// None for a root.
    Ref<SceneObject> Parent() const { return _parent != nullptr && _parent->_parent != nullptr ? _parent : nullptr; }
    /// Makes it the parent's last child; without a parent, a root.
    void SetParent(Ref<SceneObject> parent, Keep keep = Keep::LocalPlacement);
    int ChildCount() const { return static_cast<int>(_children.size()); }
    SceneObject& ChildAt(int index) const { return *_children.at(index); }
    /// A copy of the list, safe to walk while the tree changes.
    std::vector<Ref<SceneObject>> Children() const;
    int SiblingIndex() const;
    /// An index beyond the end puts it last.
    void SetSiblingIndex(int index);

    /// The object at a path of names, active or not. "." is this object, ".." climbs, and a leading "/" starts at the
    /// scene's roots.
    Ref<SceneObject> Find(std::string_view path) const;
    /// The object at a path that the content must have; throws, naming the path, when it does not.
    Ref<SceneObject> Child(std::string_view path) const;
    /// The component that the object at a path must have.
    template <class T>
    Ref<T> Child(std::string_view path) const {
        return Child(path)->Require<T>();
    }

    /// Adds a component. On an active object its creation hook runs before this returns.
    template <class T, class... Args>
    Ref<T> Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        const Ref<T> added = component.get();
        Awaken(Attach(std::move(component)));
        return added;
    }

    /// The first component that is a T, which may be an interface; null when there is none.
    template <class T>
    T* As() const {
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    template <class T>
    Ref<T> Get() const {
        return As<T>();
    }

    template <class T>
    Ref<T> Require() const {
        T* found = As<T>();
        if (found == nullptr) ThrowMissing(typeid(T));
        return found;
    }

    template <class T>
    Ref<T> GetOrAdd() {
        T* found = As<T>();
        return found != nullptr ? Ref<T>(found) : Add<T>();
    }

    /// The nearest T on this object or above it.
    template <class T>
    Ref<T> GetInParent() const {
        T* found = As<T>();
        return found != nullptr || _parent == nullptr ? Ref<T>(found) : _parent->GetInParent<T>();
    }

    /// Every T on this object and below it, active or not, in hierarchy order.
    template <class T>
    std::vector<Ref<T>> GetAllInChildren() const {
        std::vector<Ref<T>> found;
        Collect(found);
        return found;
    }

    template <class T>
    Ref<T> GetInChildren() const {
        const std::vector<Ref<T>> found = GetAllInChildren<T>();
        return found.empty() ? Ref<T>() : found.front();
    }

    int ComponentCount() const { return static_cast<int>(_components.size()); }
    Component& ComponentAt(int index) const { return *_components.at(index); }

    /// Calls the method of that name on each component that registered one, and tells whether any did.
    bool SendMessage(std::string_view method, std::string_view argument = {});
    bool Understands(std::string_view method) const;

private:
    friend class Component;
    friend class Template;
    friend class World;

    explicit SceneObject(std::string name);

    template <class T>
    void Collect(std::vector<Ref<T>>& found) const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
        }
        for (const auto& child : _children) {
            child->Collect(found);
        }
    }

    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    /// A new child that stays asleep, whatever its own switch says, until RefreshActive.
    SceneObject& MakeChild(std::string name);
    void Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Detach();
    Component& Attach(std::unique_ptr<Component> component);
    static void Awaken(Component& component);
    void RefreshActive();
    void PropagateActive(std::vector<Ref<Component>>& changed);
    void RetireTree();

    std::string _name;
    std::string _tag;
    int _layer = Layer::DEFAULT;
    bool _isActiveSelf = true;
    bool _isActive = false;
    bool _isDoomed = false;
    bool _isBeingDestroyed = false;
    bool _survivesSceneChanges = false;
    SceneObject* _parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
};

}  // namespace Engine
