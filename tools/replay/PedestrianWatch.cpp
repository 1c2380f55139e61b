#include "replay/PedestrianWatch.h"

#include <algorithm>

#include "drive/Level.h"
#include "engine/core/Clock.h"
#include "game/board/GameController.h"
#include "game/cars/CarController.h"
#include "game/level/Metrics.h"

namespace Replay {
namespace {

/// From the start of one step to that of the next, and to when she is clear of the cell behind her.
constexpr double STEP_SECONDS = 0.71;
constexpr double CLEARING_SECONDS = 0.36;
/// From the finger's coming down to the car's first motion.
constexpr double SWIPE_SECONDS = 0.04;
constexpr double SAFETY_SECONDS = 0.07;
/// Enough for a car to cross the largest lot.
constexpr size_t STEPS_FORESEEN = 5;

Engine::Vec3 CenterOf(IVec2 cell) {
    return Drive::CurrentLevel().GetMetrics()->GetObstaclesPos(cell);
}

double SecondsToReach(const CarController& car, Orientation direction, IVec2 cell) {
    const float ahead = glm::dot(CenterOf(cell) - car.Object().Position(), OrientationExtensions::Vector(direction));
    const float gap = ahead - 0.5F - CarTypeExtension::Size(car.Data().Type).y / 2;
    return SWIPE_SECONDS + std::max(gap, 0.0F) / CarController::SPEED_VALUE;
}

}  // namespace

PedestrianWatch::PedestrianWatch(Engine::Ref<Engine::SceneObject> pedestrian, const GrandmaData& path)
    : _pedestrian(pedestrian), _round{path.PathPoints.front()} {
    for (const IVec2 corner : path.PathPoints) {
        for (IVec2 cell = _round.back(); cell != corner; _round.push_back(cell)) {
            cell.X += glm::sign(corner.X - cell.X);
            cell.Y += glm::sign(corner.Y - cell.Y);
        }
    }
    const std::vector<IVec2> wayBack(_round.rbegin() + 1, _round.rend() - 1);
    _round.insert(_round.end(), wayBack.begin(), wayBack.end());
}

void PedestrianWatch::Look() {
    const bool isOnCell = glm::distance(_pedestrian->Position(), CenterOf(CellAfter(0))) < 0.001F;
    if (_hasArrived && !isOnCell) {
        ++_step;
        _stepTime = Engine::Clock::Time();
    }
    _hasArrived = isOnCell;
}

bool PedestrianWatch::LetsPass(const CarController& car, const Levels::Move& move) const {
    const double sinceStep = Engine::Clock::Time() - _stepTime;
    // Something has held her up, and there is no telling when she goes on.
    if (sinceStep > STEP_SECONDS + SAFETY_SECONDS) return false;

    // From the cell that she is just leaving on.
    for (size_t steps = 0; steps <= STEPS_FORESEEN; ++steps) {
        const IVec2 cell = CellAfter(_round.size() - 1 + steps);
        if (!move.swept.Contains({cell.X, cell.Y, 1, 1})) continue;
        const double enters = (static_cast<double>(steps) - 1) * STEP_SECONDS - sinceStep;
        const double hasLeft = enters + STEP_SECONDS + CLEARING_SECONDS;
        const double carArrives = SecondsToReach(car, move.direction, cell);
        if (enters < carArrives + SAFETY_SECONDS && hasLeft > carArrives - SAFETY_SECONDS) return false;
    }
    return true;
}

}  // namespace Replay
