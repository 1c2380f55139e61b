/*
 * Turns the spinner a full round in 3.6 seconds, whatever the frame rate.
 */
#include "services/feedback/FeedbackLoadingPanel.h"

#include "engine/core/Clock.h"

namespace {

constexpr float DEGREES_PER_SECOND = 100;

}  // namespace

void FeedbackLoadingPanel::OnUpdate() {
    _angle += DEGREES_PER_SECOND * Engine::Clock::DeltaTime();
    _circleImg->SetLocalEulerAngles({0, 0, -_angle});
}
