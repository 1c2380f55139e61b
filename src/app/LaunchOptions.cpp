/*
 * Binds the shared options to the fields of a LaunchOptions, which must stay in place until the
 * command line has been parsed.
 */
#include "app/LaunchOptions.h"

#include <array>

#include <CLI/CLI.hpp>

namespace {

constexpr int SHORTEST_SIDE = 64;
constexpr int LONGEST_SIDE = 8192;

}  // namespace

void LaunchOptions::AddTo(CLI::App& commandLine) {
    commandLine.add_option("--data-dir", dataFolder, "The folder for saves")->type_name("DIR");
    commandLine.add_option("--settings", settingsFile, "A JSON file that overrides the shipped settings")
        ->type_name("FILE");
    // The text 540x960 is split at the x into {540, 960}, each side between 64 and 8192; without
    // the option, size stays empty.
    const auto setSize = [this](const std::array<int, 2>& sides) { size = {sides[0], sides[1]}; };
    commandLine.add_option_function<std::array<int, 2>>("--size", setSize, "The screen's size, as 540x960")
        ->delimiter('x')
        ->check(CLI::Range(SHORTEST_SIDE, LONGEST_SIDE).description(""))
        ->type_name("WxH");
}
