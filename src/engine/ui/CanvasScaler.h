#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Scales the root canvas beside it, so that a layout made for one size suits every screen.
///
/// Settings: `reference` (750 by 1334); `match`, from 0 (the canvas is as wide as the reference) to 1 (as high).
/// Without `match` the whole reference just fits.
class CanvasScaler final : public Component {
public:
    static constexpr Vec2 REFERENCE_SIZE{750, 1334};

    float MatchWidthOrHeight() const;
    void SetMatchWidthOrHeight(float match);
    /// Screen pixels per layout unit.
    float ScaleFactor() const;

private:
    static constexpr float UNSET = -1;

    void Configure(const Properties& settings) override;
    void OnEnable() override { FitCanvas(); }
    void FitCanvas() const;

    Vec2 _reference = REFERENCE_SIZE;
    float _match = UNSET;
};

}  // namespace Engine
