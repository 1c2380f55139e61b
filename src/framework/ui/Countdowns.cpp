/*
 * Takes each frame's duration off the remaining time and passes the result back through Init,
 * which clamps it, stores it and has the subclass redraw. The frame that reaches zero therefore
 * still draws the zero, and then the count stops.
 */
#include "framework/ui/Countdowns.h"

#include <algorithm>

#include "engine/assets/Properties.h"
#include "engine/core/Clock.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/utils/TimeUtils.h"

using namespace Engine;

void Countdown::Configure(const Properties& settings) {
    settings.Read("FullTime", FullTime);
}

void Countdown::Init(float remainingTime, bool isStart) {
    _remainingTime = std::max(remainingTime, 0.0F);
    _isStart = isStart;
    Show();
}

void Countdown::OnUpdate() {
    if (!_isStart) return;
    const float remaining = _remainingTime - Clock::DeltaTime();
    Init(remaining, remaining > 0);
}

float ProgressCountdown::GetPercentage() const {
    // No time left counts as complete, without dividing by FullTime. With 4 of 10 seconds left the
    // result is 0.6; more time left than FullTime gives 0.
    return RemainingTime() > 0 ? std::clamp(1 - RemainingTime() / FullTime, 0.0F, 1.0F) : 1;
}

void ProgressCountdown::Show() const {
    Require<Image>()->SetFillAmount(GetPercentage());
}

void TextCountdown::Show() const {
    Require<Text>()->SetText(TimeUtils::FormatSecondToMS(RemainingTime()));
}
