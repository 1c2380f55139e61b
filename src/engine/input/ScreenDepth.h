#pragma once

#include "engine/core/Math.h"

namespace Engine {

class Properties;

/// Turns screen points into world points: where the main camera's rays meet an upright plane that faces along z.
///
/// Settings: `distance` (0), the plane's z.
class ScreenDepth {
public:
    void Configure(const Properties& settings);

    /// The origin without a camera, or with one that looks along the plane.
    Vec3 Convert(Vec2 screenPoint) const;
    Vec3 ConvertDelta(Vec2 from, Vec2 to) const { return Convert(to) - Convert(from); }

private:
    float _distance = 0;
};

}  // namespace Engine
