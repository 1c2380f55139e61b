/*
 * Turns the screen and reference sizes into one scale, and refits the canvas beside it when the
 * settings or the match change.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/assets/Properties.h"
#include "engine/device/Screen.h"
#include "engine/ui/Canvas.h"

namespace Engine {

void CanvasScaler::Configure(const Properties& settings) {
    settings.Read("reference", _reference);
    settings.Read("match", _match);
    FitCanvas();
}

float CanvasScaler::MatchWidthOrHeight() const {
    if (_match != UNSET) return _match;
    // Picks the smaller ratio: a 750 by 1600 screen is narrower than the reference, so width
    // decides and the scale is 1.
    return Screen::Aspect() < _reference.x / _reference.y ? 0 : 1;
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    _match = match;
    FitCanvas();
}

float CanvasScaler::ScaleFactor() const {
    const Vec2 ratio = glm::max(Screen::Size(), Vec2{1}) / _reference;
    const float match = MatchWidthOrHeight();
    // Blends by powers: ratios of 4 and 1 at a match of 0.5 give 2.
    return std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
}

void CanvasScaler::FitCanvas() const {
    if (const Ref<Canvas> canvas = Get<Canvas>()) canvas->Fit();
}

}  // namespace Engine
