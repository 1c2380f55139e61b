#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/level/GrandmaData.h"
#include "game/level/rules/Solver.h"

class CarController;

namespace Replay {

/// Follows a pedestrian by eye, as a patient player does, to tell when a car can pass her.
class PedestrianWatch {
public:
    /// She must not have begun to walk.
    PedestrianWatch(Engine::Ref<Engine::SceneObject> pedestrian, const GrandmaData& path);

    /// Call it every frame.
    void Look();
    /// Whether the car, if it is swiped now, gets to each cell of its way before she does or after she has left.
    bool LetsPass(const CarController& car, const Levels::Move& move) const;

private:
    IVec2 CellAfter(size_t steps) const { return _round[(_step + steps) % _round.size()]; }

    Engine::Ref<Engine::SceneObject> _pedestrian;
    std::vector<IVec2> _round;  ///< Her cells, there and back.
    size_t _step = 0;           ///< The cell that she stands on or is stepping onto.
    bool _hasArrived = true;
    double _stepTime = 0;  ///< When that step began.
};

}  // namespace Replay
