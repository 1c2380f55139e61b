#pragma once

class TimedGame;

/// Each measures one side of the game and prints its part of the table. All but the first need a level under way.
namespace Budgets {

/// The shipped program's start, and the size of its assets.
void Launch(bool isOffscreen);
/// The moments of a first level, in a game that has only just started: nothing has been drawn or loaded before.
void FirstLevel(TimedGame& game);
void Themes(TimedGame& game);
void LargestBoss(TimedGame& game);
void City(TimedGame& game);
/// What still and nearly still screens cost while nobody touches them.
void StillScreens(TimedGame& game);
/// Plays a long run of levels.
void Memory(TimedGame& game);

}  // namespace Budgets
