#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

/// Owns the tree of all objects and runs their hooks for the frame loop. Game code goes through Scene instead.
class World {
public:
    static World& Get();

    /// The unseen parent of the scene's roots.
    SceneObject& Top() const { return *_top; }
    /// The unseen parent of objects that are only looked at and never wake.
    SceneObject& Shelf() const { return *_shelf; }
    /// Throws for a parent that has been destroyed, rather than letting its child turn up among the roots.
    static SceneObject& ParentOrTop(Ref<SceneObject> parent) {
        return parent || parent.IsOutlived() ? *parent : Get().Top();
    }

    static void KeepAcrossScenes(SceneObject& root) { root._survivesSceneChanges = true; }
    void DestroyScene();
    void DestroyAll();

    void StartSoon(Component& component) { _unstarted.emplace_back(component); }
    void DestroyLater(SceneObject& object) { _doomedObjects.emplace_back(object); }
    void DestroyLater(Component& component) { _doomedComponents.emplace_back(component); }
    /// Keeps the memory of something destroyed until the frame ends, since callers up the stack may point at it.
    void Bury(std::unique_ptr<Entity> remains) { _graveyard.push_back(std::move(remains)); }

    void RunStartHooks();
    void RunPhysicsHooks() { RunHook(_stepping, Component::PHYSICS_STEP, &Component::OnPhysicsStep); }
    void RunUpdateHooks() { RunHook(_updating, Component::UPDATE, &Component::OnUpdate); }
    void RunLateHooks() { RunHook(_lateUpdating, Component::LATE_UPDATE, &Component::OnLateUpdate); }
    void DestroyDoomed();
    void FreeBuried() { _graveyard.clear(); }

private:
    using Components = std::vector<Ref<Component>>;

    World();
    static void RunHook(Components& components, Component::FrameHook hook, void (Component::*method)());

    std::unique_ptr<SceneObject> _top;
    std::unique_ptr<SceneObject> _shelf;
    Components _unstarted;
    Components _stepping;
    Components _updating;
    Components _lateUpdating;
    Components _doomedComponents;
    std::vector<Ref<SceneObject>> _doomedObjects;
    std::vector<std::unique_ptr<Entity>> _graveyard;
};

}  // namespace Engine
