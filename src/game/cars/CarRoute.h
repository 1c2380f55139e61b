#pragma once

#include <string>

#include "engine/core/Math.h"
#include "game/level/Orientation.h"

class Metrics;

/// The marks on a car's way: the cells to fall back to, its stop line, its turns and the exit.
/// Positions are those of the car's centre.
namespace CarRoute {

/// The point at which a drive in that direction meets the rectangle's edge, less an inset.
Engine::Vec3 EdgeAhead(const Engine::Rect& rect, Engine::Vec3 position, Orientation heading, float inset = 0);

/// The whole cells behind a footprint that travels in that direction, kept inside the grid.
Engine::Rect GetClosestParkGridPosition(const Metrics& metrics, const Engine::Rect& footprint, Orientation heading);

/// Where a car of that length gives way, with its nose just in the road.
Engine::Vec3 StopLine(const Metrics& metrics, Engine::Vec3 position, Orientation heading, float length);
/// Whether a straight step starts on the target, ends on it or goes over it.
bool IsPassingPosition(Engine::Vec3 from, Engine::Vec3 to, Engine::Vec3 target);

/// Where its way out of the lot meets the road's centre line.
Engine::Vec3 JoiningPoint(const Metrics& metrics, Engine::Vec3 position, Orientation heading);
/// Whether the centre line ahead is within that distance. Never so in the exit lane.
bool IsAtTurn(const Metrics& metrics, Engine::Vec3 position, Orientation heading, float offset);

/// How far it still is to the exit, negative beyond it; infinite anywhere but in the lane that leads there.
float DistanceToExit(const Metrics& metrics, Engine::Vec3 position);

/// For the log.
std::string ToText(Engine::Vec3 position);

}  // namespace CarRoute
