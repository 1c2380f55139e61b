/*
 * Emits the signal once for each finger the filter lets through in the frame it comes down,
 * without saying which finger.
 */
#include "engine/input/FingerDownDetector.h"

#include "engine/assets/Properties.h"

namespace Engine {

void FingerDownDetector::Configure(const Properties& settings) {
    settings.Read("fingers", _fingers);
    settings.Bind("onFingerDown", _onFingerDown);
}

void FingerDownDetector::OnUpdate() {
    for (const Touch& finger : _fingers.UpdateAndGetFingers()) {
        if (finger.phase == TouchPhase::Began) _onFingerDown.Emit();
    }
}

}  // namespace Engine
