/*
 * Runs the chosen measurements in a fixed order, whatever their order on the command line, and
 * closes the table with its footing. An exception ends the run with a message and a failing exit
 * code; a missed budget does not.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "budgets/Budgets.h"
#include "budgets/Table.h"
#include "budgets/TimedGame.h"

int main(int argc, char** argv) {
    bool usesWindow = false;
    std::vector<std::string> parts{"launch", "first", "themes", "boss", "city", "still", "memory"};
    CLI::App commandLine("Plays Kestrane with a stopwatch, and prints its figures beside their budgets.");
    commandLine.add_flag("--window", usesWindow, "Presents each frame in a real window");
    commandLine.add_option("parts", parts, "What to measure; by default all")->check(CLI::IsMember(parts));
    CLI11_PARSE(commandLine, argc, argv);
    const auto wants = [&](std::string_view part) { return std::ranges::count(parts, part) > 0; };
    Engine::Log::SetPrintedLevel(Engine::Log::Level::Warning);

    try {
        // Comes before this process creates its own game, so the launches are not timed beside it.
        if (wants("launch")) Budgets::Launch(!usesWindow);
        TimedGame game(!usesWindow);
        // The first level needs a fresh game. Without that part, "ready" brings the game to where
        // the others can start.
        wants("first") ? Budgets::FirstLevel(game) : game.Do("ready");
        if (wants("themes")) Budgets::Themes(game);
        if (wants("boss")) Budgets::LargestBoss(game);
        if (wants("city")) Budgets::City(game);
        if (wants("still")) Budgets::StillScreens(game);
        if (wants("memory")) Budgets::Memory(game);
        Table::Footing();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "kestrane-budgets: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
