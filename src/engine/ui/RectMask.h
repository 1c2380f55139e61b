#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Clips the drawing and the touches of its object and all below it to its rectangle, upright on the screen.
///
/// Settings: `margin` ([left, top, right, bottom] or one number: how far beyond the rectangle things still show).
class RectMask final : public Component {
public:
    void SetMargin(float margin) { _margin = Vec4{margin}; }
    /// In local space.
    Rect Window() const;

private:
    void Configure(const Properties& settings) override;

    Vec4 _margin{0};
};

}  // namespace Engine
