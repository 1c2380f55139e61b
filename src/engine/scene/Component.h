#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Sequence.h"

namespace Engine {

class Collider;
class Properties;

/// A piece of behaviour on a scene object. Subclasses override the hooks they need.
///
/// Hooks come in this order: Configure, OnCreate, OnEnable, OnStart, then each frame OnPhysicsStep (with its contacts),
/// OnUpdate and OnLateUpdate, and at last OnDisable and OnDestroy. An exception in one is logged and the frame goes on.
class Component : public Entity {
public:
    SceneObject& Object() const { return *_object; }

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool enabled);
    /// Whether it is enabled on an active object: between OnEnable and OnDisable.
    bool IsRunning() const { return _isRunning; }

    /// Takes this component off its object at the end of this frame.
    void Destroy();
    void DestroyNow();

    /// Runs a sequence up to its first wait at once, and on from there each frame until it ends or this is destroyed.
    RunningSequence Run(Sequence sequence) { return RunningSequence::Start(*this, std::move(sequence)); }

    template <class T>
    Ref<T> Get() const {
        return Object().Get<T>();
    }
    template <class T>
    Ref<T> GetOrAdd() const {
        return Object().GetOrAdd<T>();
    }
    template <class T>
    Ref<T> Require() const {
        return Object().Require<T>();
    }
    template <class T>
    Ref<T> Child(std::string_view path) const {
        return Object().Child<T>(path);
    }
    Ref<SceneObject> Child(std::string_view path) const { return Object().Child(path); }

private:
    friend class SceneObject;
    friend class Template;
    friend class World;
    friend class Contacts;

    enum FrameHook : uint8_t { PHYSICS_STEP = 1, UPDATE = 2, LATE_UPDATE = 4 };

    /// Reads its settings from a template, whose objects and components all exist by now. Parents come first.
    /// Every component has the setting `enabled`.
    virtual void Configure(const Properties& /*settings*/) {}
    /// Once, as soon as its object is active.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before its first update and before it is first drawn.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only after OnCreate. The rest of the tree that is being destroyed can still be reached.
    virtual void OnDestroy() {}
    virtual void OnParentChanged() {}
    /// A collider on this object has begun to touch another.
    virtual void OnContactEnter(Collider& /*other*/) {}
    /// The other collider may be on its way out: inactive, or destroyed earlier in this frame.
    virtual void OnContactExit(Collider& /*other*/) {}

    // A component that leaves one of these alone drops off that hook's list at the first call, and costs nothing after.
    virtual void OnPhysicsStep() { _unusedHooks |= PHYSICS_STEP; }
    virtual void OnUpdate() { _unusedHooks |= UPDATE; }
    virtual void OnLateUpdate() { _unusedHooks |= LATE_UPDATE; }

    /// Runs the hooks that bring it in line with its own switch and its object's.
    void RefreshState();
    void Finish();

    SceneObject* _object = nullptr;
    bool _isEnabled = true;
    bool _isCreated = false;
    bool _isRunning = false;
    bool _isStarted = false;
    bool _isFinished = false;
    uint8_t _unusedHooks = 0;
};

}  // namespace Engine
