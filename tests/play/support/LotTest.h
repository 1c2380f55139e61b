#pragma once

#include <string>
#include <vector>

#include "drive/Frames.h"
#include "drive/Level.h"
#include "game/board/GameController.h"
#include "game/cars/CarController.h"
#include "game/level/Metrics.h"
#include "play/support/Scenario.h"

/// Plays lots made for the test in the real puzzle scene, with the game's objects within reach.
class LotTest : public Scenario {
protected:
    /// Past the tutorial.
    static constexpr PuzzleIndex CLASSIC{false, 5, 5};
    static constexpr PuzzleIndex BOSS{true, 0, 19};

    void SetUp() override {
        SetPreferences({{"puzzleIdx", CLASSIC.GlobalIndex}, {"completedBossPuzzleCount", 0}});
        SetSettings({{"ad_plugin", "none"}});
        LaunchHere();
        Drive::AwaitPuzzleScene();
    }

    static void Load(Puzzle lot, PuzzleIndex index = CLASSIC) {
        lot.Index = index;
        Drive::LoadLevel(std::move(lot));
    }

    static CarData Parked(int length, Orientation facing, IVec2 cell) {
        return {static_cast<CarType>(length - 3), facing, cell};
    }

    static GameController& Level() { return Drive::CurrentLevel(); }
    static CarController& Car(int id) { return Drive::CarWithId(id); }

    /// A car's footprint, in cells from the grid's south-west corner.
    static Engine::Rect CellsOf(const CarController& car) {
        const Engine::Vec3 origin = Level().GetMetrics()->LeftBottom();
        const Engine::Rect box = car.GetBoundingBox();
        return {box.x - origin.x, box.y - origin.z, box.width, box.height};
    }

    static void Await(const std::function<bool()>& condition) {
        Drive::RunUntil(condition, Drive::USUAL_PATIENCE_SECONDS, "the test's condition");
    }
};
