/*
 * Turns waypoints into a polyline with a running distance for each point, and looks places up on
 * it. Rounding happens only while settings are read; SetWaypoints takes its points as they are.
 * The two lists must keep the same length, which SetWaypoints ensures by building them together.
 */
#include "engine/render/rig/DollyTrack.h"

#include <algorithm>

#include "engine/assets/Properties.h"

namespace Engine {
namespace {

constexpr int CORNER_STEPS = 6;

std::vector<Vec3> RoundCorners(const std::vector<Vec3>& waypoints, bool isLooped, float reach) {
    std::vector<Vec3> points;
    const size_t count = waypoints.size();
    for (size_t i = 0; i < count; ++i) {
        const Vec3 corner = waypoints[i];
        // The ends of an open track have a neighbour on one side only, so there is no turn to
        // round.
        if (!isLooped && (i == 0 || i + 1 == count)) {
            points.push_back(corner);
            continue;
        }
        const Vec3 in = corner + Normalized(waypoints[(i + count - 1) % count] - corner) * reach;
        const Vec3 out = corner + Normalized(waypoints[(i + 1) % count] - corner) * reach;
        for (int step = 0; step <= CORNER_STEPS; ++step) {
            const float way = static_cast<float>(step) / CORNER_STEPS;
            // A quadratic Bezier curve with the waypoint as its control point. Halfway it is a
            // quarter `in`, half `corner` and a quarter `out`, so the track passes near the
            // waypoint but not through it.
            points.push_back(glm::mix(glm::mix(in, corner, way), glm::mix(corner, out, way), way));
        }
    }
    return points;
}

}  // namespace

void DollyTrack::Configure(const Properties& settings) {
    const auto waypoints = settings.Get("waypoints", std::vector<Vec3>());
    const bool isLooped = settings.Get("looped", false);
    const float corner = settings.Get("corner", 0.0F);
    SetWaypoints(corner > 0 ? RoundCorners(waypoints, isLooped, corner) : waypoints, isLooped);
}

void DollyTrack::SetWaypoints(std::vector<Vec3> waypoints, bool isLooped) {
    _points = std::move(waypoints);
    _isLooped = isLooped;
    // PointAt reads the last point, so there must be at least one.
    if (_points.empty()) _points.emplace_back(0);
    if (isLooped) _points.push_back(_points.front());
    _distances = {0};
    for (size_t i = 1; i < _points.size(); ++i) {
        _distances.push_back(_distances.back() + glm::distance(_points[i - 1], _points[i]));
    }
}

float DollyTrack::Length(Units units) const {
    return units == Units::Distance ? _distances.back() : 1;
}

float DollyTrack::Standardize(float position, Units units) const {
    const float length = Length(units);
    // On a loop of length 10, -3 becomes 7 and 12 becomes 2. A loop without length is clamped to
    // 0, since a modulo by zero has no result.
    return _isLooped && length > 0 ? glm::mod(position, length) : std::clamp(position, 0.0F, length);
}

Vec3 DollyTrack::PointAt(float position, Units units) const {
    const float distance =
        std::max(0.0F, Standardize(position, units)) * (units == Units::Distance ? 1 : _distances.back());
    // The first point farther than the distance. The list starts with 0, so this is at least 1,
    // and the stretch before it has a length above zero to divide by. With distances 0, 4 and 10,
    // a distance of 7 gives 2 and a way of 0.5.
    const auto next = static_cast<size_t>(std::ranges::upper_bound(_distances, distance) - _distances.begin());
    if (next == _points.size()) return Object().TransformPoint(_points.back());
    const float way = (distance - _distances[next - 1]) / (_distances[next] - _distances[next - 1]);
    return Object().TransformPoint(glm::mix(_points[next - 1], _points[next], way));
}

}  // namespace Engine
