#include "framework/input/InputWrapper.h"

#include <stdexcept>
#include <utility>

#include "engine/core/Clock.h"

using Engine::Touch;
using Engine::TouchPhase;
using Engine::Vec2;

namespace InputWrapper {
namespace {

/// In squared pixels a frame.
constexpr float STATIONARY_BELOW = 0.01F;

std::optional<TouchPhase> PhaseOf(const Engine::Mouse& mouse, Vec2 delta) {
    if (mouse.wentDown) return TouchPhase::Began;
    if (mouse.isHeld) return glm::dot(delta, delta) < STATIONARY_BELOW ? TouchPhase::Stationary : TouchPhase::Moved;
    if (mouse.wentUp) return TouchPhase::Ended;
    return std::nullopt;
}

}  // namespace

int Input::touchCount() {
    if (Engine::Input::HasTouchScreen()) return static_cast<int>(Engine::Input::Touches().size());
    return SimulateTouchWithMouse::Instance().CurrentTouch() ? 1 : 0;
}

Touch Input::GetTouch(int index) {
    if (!Engine::Input::HasTouchScreen()) return SimulateTouchWithMouse::Instance().CurrentTouch().value();
    if (index < 0 || index >= touchCount()) throw std::out_of_range("there is no such touch");
    return Engine::Input::Touches()[index];
}

const std::optional<Touch>& SimulateTouchWithMouse::CurrentTouch() {
    const int64_t frame = Engine::Clock::FrameCount();
    if (std::exchange(_lastUpdateFrame, frame) != frame) Update();
    return _touch;
}

void SimulateTouchWithMouse::Update() {
    const Engine::Mouse& mouse = Engine::Input::GetMouse();
    const Vec2 delta = mouse.position - std::exchange(_lastPosition, mouse.position);
    if (mouse.wentDown) _startPosition = mouse.position;

    _touch.reset();
    if (const std::optional<TouchPhase> phase = PhaseOf(mouse, delta)) {
        _touch = Touch{.phase = *phase,
                       .position = mouse.position,
                       .rawPosition = mouse.position,
                       .deltaPosition = delta,
                       .startPosition = _startPosition,
                       .deltaTime = Engine::Clock::DeltaTime(),
                       .type = Engine::TouchType::Indirect};
    }
}

}  // namespace InputWrapper
