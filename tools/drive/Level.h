#pragma once

#include "game/level/Puzzle.h"

class CarController;
class GameController;

/// The level that is being played. A car's id is its position in the level's record.
namespace Drive {

/// These two throw when there is none.
GameController& CurrentLevel();
CarController& CarWithId(int id);
int IdOf(const CarController& car);

/// Whether all cars have landed, no popup is open and the level is not over.
bool TakesSwipes();
Engine::Vec3 RoofOf(const CarController& car);
/// A finger down on the car's roof, a cell along and up again.
void SwipeCar(const CarController& car, Orientation direction);

/// Runs through the splash, as the two below need.
void AwaitPuzzleScene();
/// Has the next frame build this lot in place of the present one, without a curtain or a boss's challenge.
void QueueLevel(Puzzle puzzle);
/// Runs until this lot takes swipes.
void LoadLevel(Puzzle puzzle);

}  // namespace Drive
