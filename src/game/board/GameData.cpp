/*
 * Keeps the one current play record in a file-wide shared pointer; replacing or clearing it leaves
 * other holders' copies of the pointer valid.
 */
#include "game/board/GameData.h"

#include "game/store/PuzzleStore.h"
#include "shell/Managers.h"

namespace {

std::shared_ptr<GameData> s_current;

}  // namespace

std::shared_ptr<GameData> GameData::Current() {
    if (!s_current) Begin(Managers::PuzzleStore()->LoadCurrentPuzzle());
    return s_current;
}

void GameData::Begin(::Puzzle puzzle) {
    s_current = std::make_shared<GameData>(std::move(puzzle));
}

void GameData::ClearCurrent() {
    s_current.reset();
}
