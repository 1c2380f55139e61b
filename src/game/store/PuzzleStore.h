#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "game/store/OnlinePuzzleRelease.h"
#include "game/store/PuzzleBundle.h"
#include "shell/IGameManager.h"

/// Owns the active level package and turns a global level index into a level. It starts with the last package that
/// was downloaded, or else the built-in one, and changes to a newer one as soon as the game server has supplied it.
class PuzzleStore : public Engine::Component, public IGameManager {
public:
    static constexpr uint32_t BUILTIN_PUZZLE_VERSION = PuzzlePkg::BUILTIN_VERSION;

    void Startup() override;
    ManagerStatus status() const override { return _status; }

    /// The level that the player has reached.
    Puzzle LoadCurrentPuzzle();
    /// Always a valid level: the built-in package stands in for a bad one. Throws only if that is damaged as well.
    /// A negative index counts as 0.
    Puzzle LoadPuzzle(int globalIndex);
    PuzzleIndex GetPuzzleIndex(int globalIndex);
    std::string GetPuzzlePkgInfo();

    /// Downloads the package that the server's reply to "online_release" offers, if it is newer than any we have.
    void OnReleaseReply(std::string_view body);

private:
    Engine::Sequence LoadCachedBundle();
    Engine::Sequence CheckForUpdate();
    Engine::Sequence Download(OnlinePuzzleRelease release, std::function<void(bool succeeded)> onDone);
    /// False, with nothing changed, if the active package is newer.
    bool Activate(PuzzleBundle bundle, const OnlinePuzzleRelease& release);
    /// Loads the built-in package if none is active yet.
    const PuzzleBundle& Active();

    ManagerStatus _status = ManagerStatus::Shutdown;
    std::optional<PuzzleBundle> _bundle;
    std::optional<OnlinePuzzleRelease> _onlineRelease;  ///< Of the active package, unless that is the built-in one.
};
