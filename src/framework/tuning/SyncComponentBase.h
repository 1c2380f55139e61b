#pragma once

#include <type_traits>

#include "engine/assets/Properties.h"
#include "engine/scene/Component.h"

namespace Kestrane::Script::Utils::Gizmo {

enum class UpdateMethod { Update, FixedUpdate, LateUpdate };

/// The base of components that keep copying something from another object's T to their own. T is a component, or
/// SceneObject for the placement.
///
/// Settings: `SyncFrom` (a path), `SyncUpdateMethod` (Update, FixedUpdate, LateUpdate), `DisableSync`.
template <class T>
class SyncComponentBase : public Engine::Component {
public:
    /// Copies now, unless the source is gone or copying is switched off.
    void DoSync() {
        if (SyncFrom && _syncTo && _canSync && !DisableSync) InnerSync();
    }

    Engine::Ref<T> SyncFrom;
    UpdateMethod SyncUpdateMethod = UpdateMethod::Update;
    bool DisableSync = false;

protected:
    void Configure(const Engine::Properties& settings) override {
        settings.Read("SyncFrom", SyncFrom);
        settings.ReadEnum("SyncUpdateMethod", SyncUpdateMethod, {"Update", "FixedUpdate", "LateUpdate"});
        settings.Read("DisableSync", DisableSync);
    }

    Engine::Ref<T> _syncTo;
    bool _canSync = true;

private:
    virtual void InnerAwake() {}
    virtual void InnerStart() {}
    virtual void InnerSync() = 0;

    void OnCreate() override {
        if constexpr (std::is_same_v<T, Engine::SceneObject>) {
            _syncTo = Object();
        } else {
            _syncTo = Get<T>();
        }
        if (_syncTo) InnerAwake();
    }
    void OnStart() override {
        if (SyncFrom) InnerStart();
    }
    void OnPhysicsStep() override { SyncAt(UpdateMethod::FixedUpdate); }
    void OnUpdate() override { SyncAt(UpdateMethod::Update); }
    void OnLateUpdate() override { SyncAt(UpdateMethod::LateUpdate); }

    void SyncAt(UpdateMethod moment) {
        if (moment == SyncUpdateMethod) DoSync();
    }
};

}  // namespace Kestrane::Script::Utils::Gizmo
