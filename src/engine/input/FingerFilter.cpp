/*
 * Remembers chosen fingers by id from frame to frame: Accepts judges a new finger, and a known one
 * stays until it is over.
 */
#include "engine/input/FingerFilter.h"

#include <algorithm>

#include "engine/assets/Properties.h"
#include "engine/ui/Interface.h"

namespace Engine {

void FingerFilter::Configure(const Properties& settings) {
    settings.Read("ignoreStartedOverInterface", _ignoresStartedOverInterface);
    settings.Read("manual", _isManual);
}

const std::vector<Touch>& FingerFilter::UpdateAndGetFingers() {
    _fingers.clear();
    for (const Touch& touch : Input::Touches()) {
        // In manual mode even a new finger is looked up by id, so AddFinger has to come before
        // this call.
        const bool isNew = touch.phase == TouchPhase::Began && !_isManual;
        if (isNew ? Accepts(touch.position) : std::ranges::count(_chosen, touch.fingerId) > 0)
            _fingers.push_back(touch);
    }
    // Rebuilt from the fingers still down, so a reused id is judged afresh.
    _chosen.clear();
    for (const Touch& finger : _fingers) {
        if (!finger.IsOver()) _chosen.push_back(finger.fingerId);
    }
    return _fingers;
}

bool FingerFilter::Accepts(Vec2 screenPoint) const {
    return !_ignoresStartedOverInterface || !IsPointerOverInterface(screenPoint);
}

void FingerFilter::AddFinger(int fingerId) {
    _chosen.push_back(fingerId);
}

}  // namespace Engine
