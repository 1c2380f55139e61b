/*
 * Derives a component's running state from its own flags and its object's, and calls the hooks for
 * each change.
 */
#include "engine/scene/Component.h"

#include <algorithm>

#include "engine/core/Guarded.h"
#include "engine/scene/World.h"

namespace Engine {

void Component::SetEnabled(bool enabled) {
    _isEnabled = enabled;
    RefreshState();
}

void Component::RefreshState() {
    if (!_isCreated && !_isFinished && _object->IsActive()) {
        // Set before the hook, so that a refresh from within OnCreate does not create it twice.
        _isCreated = true;
        Guarded(*this, [this] { OnCreate(); });
    }

    // Worked out after OnCreate, which may have switched the component off.
    const bool shouldRun = _isCreated && !_isFinished && _isEnabled && _object->IsActive();
    if (std::exchange(_isRunning, shouldRun) == shouldRun) return;
    if (shouldRun) {
        if (!_isStarted) World::Get().StartSoon(*this);
        Guarded(*this, [this] { OnEnable(); });
    } else {
        Guarded(*this, [this] { OnDisable(); });
    }
}

void Component::Finish() {
    if (std::exchange(_isFinished, true)) return;
    // With _isFinished set, this can only stop the component, so OnDisable comes before OnDestroy.
    RefreshState();
    if (_isCreated) Guarded(*this, [this] { OnDestroy(); });
}

void Component::Destroy() {
    World::Get().DestroyLater(*this);
}

void Component::DestroyNow() {
    Finish();
    if (!IsAlive()) return;
    Retire();
    auto& components = _object->_components;
    // Looked up only after the hooks, which may have changed the list.
    const auto place = std::ranges::find(components, this, &std::unique_ptr<Component>::get);
    World::Get().Bury(std::move(*place));
    components.erase(place);
}

}  // namespace Engine
