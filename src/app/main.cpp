/*
 * Reads the command line, then creates the game, its window and the sound output, and runs the
 * window loop until it returns. Errors thrown while playing end in main, which prints them and
 * turns them into a failing exit code.
 */
#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/Game.h"
#include "engine/assets/Archive.h"
#include "engine/assets/SpriteData.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/device/Window.h"
#include "engine/device/WindowLoop.h"

namespace {

constexpr const char* TITLE = "Kestrane";
constexpr std::string_view ICON = "Icon.sprite";

void Play(const LaunchOptions& options) {
    // Declared first so that it goes last: the game's assets live in its GL context.
    std::optional<Engine::Window> window;
    // Built before the window opens, so its constructor cannot count on a GL context.
    const Game game(options);
    window.emplace(Engine::Window::Options{TITLE, options.size});
    // A missing icon is no error; the window then keeps its default one.
    if (const auto icon = Engine::Archive::Resources().ReadBytes(ICON))
        window->SetIcon(Engine::SpriteData::Decode(*icon));
    Engine::Mixer::Open();
    Engine::RunWindowLoop(*window, [] {
        Engine::Log::Info("The first frame is on screen");
        Game::WarmUp();
    });
}

}  // namespace

int main(int argc, char** argv) {
    LaunchOptions options;
    CLI::App commandLine("Kestrane: swipe the cars out of the crowded lot.");
    options.AddTo(commandLine);
    commandLine.set_version_flag("--version",
                                 [] { return std::string(TITLE) + " " + Engine::Device::Info().appVersion; });
    // Returns from main by itself after --help, --version or a bad argument, so nothing of the
    // game is started then.
    CLI11_PARSE(commandLine, argc, argv);

    try {
        Play(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << TITLE << " cannot run: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
