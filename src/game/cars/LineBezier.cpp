/*
 * Moves its object a little further along a freshly computed curve on each update until the flight
 * time is up.
 */
#include "game/cars/LineBezier.h"

#include <utility>

#include "engine/core/Clock.h"
#include "shell/Utils.h"

void LineBezier::PlayBezier(Engine::Vec3 middlePos, Engine::Vec3 endPos, std::function<void()> callBack) {
    _midPos = middlePos;
    _endPos = endPos;
    _callBack = std::move(callBack);
    _isPlayBezier = true;
}

void LineBezier::OnUpdate() {
    if (!_isPlayBezier) return;
    _time += Engine::Clock::DeltaTime();
    Object().SetPosition(Utils::Bezier(Object().Position(), _midPos, _endPos, _time / TRAIL_DURATION));
    if (_time < TRAIL_DURATION) return;

    _isPlayBezier = false;
    _time = 0;
    // Emptied before it runs, so the callback may itself start another flight.
    if (const auto callBack = std::exchange(_callBack, nullptr)) callBack();
}
