/*
 * Reads commands from standard input, a line at a time, and answers each on standard output with
 * one line of JSON. A command that fails does not end the run, but it turns the exit code into a
 * failure. Exceptions that escape the driver do end it, with a message on standard error.
 */
#include <iostream>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "drive/Driver.h"

namespace {

/// Whether every command succeeded.
bool FollowScript(Drive::Driver& driver) {
    bool hasAllSucceeded = true;
    for (std::string line; std::getline(std::cin, line);) {
        // Such a line gets no answer, so a caller that pairs answers with lines must not count it.
        if (Drive::Arguments(line).IsEmpty()) continue;
        const nlohmann::ordered_json answer = driver.Execute(line);
        hasAllSucceeded &= answer["ok"].get<bool>();
        // Invalid UTF-8 is replaced instead of throwing, and the flush lets a caller at the other
        // end of a pipe read this answer before it sends the next command.
        std::cout << answer.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n'
                  << std::flush;
    }
    return hasAllSucceeded;
}

}  // namespace

int main(int argc, char** argv) {
    Drive::DriveOptions options;
    bool isQuiet = false;
    CLI::App commandLine("Plays Kestrane off screen, by commands read from standard input.");
    options.launch.AddTo(commandLine);
    commandLine.add_option("--notch", options.notch, "The covered bands, in pixels")
        ->delimiter(',')
        ->type_name("TOP,BOTTOM");
    commandLine.add_option("--seed", options.seed, "The seed of all chance");
    commandLine.add_option("--now", options.now, "The calendar time at the start, in unix seconds");
    commandLine.add_option("--language", options.language, "The system's language");
    commandLine.add_option("--region", options.region, "The system's region");
    commandLine.add_flag("--quiet", isQuiet, "Logs only warnings and errors");
    // The macro returns from main by itself after --help or a bad option, before the driver is
    // made.
    CLI11_PARSE(commandLine, argc, argv);
    if (isQuiet) Engine::Log::SetPrintedLevel(Engine::Log::Level::Warning);

    try {
        Drive::Driver driver(options);
        return FollowScript(driver) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << "kestrane-drive: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
