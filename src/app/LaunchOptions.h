#pragma once

#include <filesystem>
#include <optional>

#include <glm/ext/vector_int2.hpp>

namespace CLI {
class App;
}

/// What the command lines of the game and of the scripted player have in common.
struct LaunchOptions {
    std::filesystem::path dataFolder;    ///< Empty for the platform's usual place.
    std::filesystem::path settingsFile;  ///< Empty for the shipped settings alone.
    std::optional<glm::ivec2> size;

    void AddTo(CLI::App& commandLine);
};
