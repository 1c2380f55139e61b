#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

/// A path of straight stretches for things to ride along. Its points and lengths are in its object's own space.
///
/// Settings: `waypoints`, `looped` (false), and `corner` (0): how far before and after a waypoint its turn is rounded.
class DollyTrack final : public Component {
public:
    /// A position is a distance along the track, or a share of it from 0 to 1.
    enum class Units { Distance, Normalized };

    void SetWaypoints(std::vector<Vec3> waypoints, bool isLooped);

    /// The position at its end.
    float Length(Units units) const;
    /// Wraps a position around a loop, and clamps it on any other track.
    float Standardize(float position, Units units) const;
    /// In world space.
    Vec3 PointAt(float position, Units units) const;

private:
    void Configure(const Properties& settings) override;

    /// A loop's first point is also its last.
    std::vector<Vec3> _points{Vec3{0}};
    /// From the start to each point.
    std::vector<float> _distances{0};
    bool _isLooped = false;
};

}  // namespace Engine
