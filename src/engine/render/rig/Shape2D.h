#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// An upright rectangle in the xy plane, centred on its object, to keep things within.
///
/// Settings: `size` (1), in world units.
class Shape2D final : public Component {
public:
    void SetSize(Vec2 size) { _size = size; }
    /// Moves its edges inwards, at most until they meet.
    void SetInset(Vec2 inset) { _inset = inset; }

    Vec2 ClosestPoint(Vec2 point) const;

private:
    void Configure(const Properties& settings) override;

    Vec2 _size{1};
    Vec2 _inset{0};
};

}  // namespace Engine
