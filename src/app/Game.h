#pragma once

#include "app/LaunchOptions.h"

class Settings;

/// The whole game, put together and ready for its first frame. Its end saves and shuts the engine down.
///
/// Much of its state is static, so a process makes only one.
class Game {
public:
    /// Throws `std::runtime_error`, worded for the player, when assets, settings or the data folder cannot be used.
    explicit Game(const LaunchOptions& options);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    /// Draws a frame that is never shown, with one of everything in it: drawing a kind of thing for the first time
    /// takes the driver many frames' time. Needs a GL context.
    static void WarmUp();

private:
    static void Apply(const Settings& settings);
};
