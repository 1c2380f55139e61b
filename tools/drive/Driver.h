#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "app/Game.h"
#include "drive/Arguments.h"
#include "drive/DriveOptions.h"
#include "drive/Pictures.h"
#include "engine/core/Log.h"

namespace Drive {

/// The scripted player: the real game with its real content, off screen and on a clock of its own.
class Driver {
public:
    /// Throws where the game would refuse to start.
    explicit Driver(DriveOptions options);
    ~Driver();

    /// Carries out one command and answers `{"ok": true, …}` or `{"ok": false, "error": "…"}`.
    nlohmann::ordered_json Execute(std::string_view line);

private:
    /// A data folder made for one run and removed after it.
    struct ScratchFolder {
        ScratchFolder();
        ~ScratchFolder();

        std::filesystem::path path;
    };

    void Dispatch(const std::string& name, Arguments& arguments, nlohmann::ordered_json& answer);

    std::mutex _errorsMutex;
    std::vector<std::string> _errors;
    Engine::Log::Listener _errorListener;
    std::vector<std::string> _openedUrls;
    std::optional<ScratchFolder> _scratchFolder;
    // The game goes first, while the GL context that its assets live in is still there.
    Pictures _pictures;
    std::optional<Game> _game;
};

}  // namespace Drive
