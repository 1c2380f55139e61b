/*
 * Runs a command-line tool that builds, checks, releases or draws a package of levels. One Options
 * object is bound to the arguments of every command, and parsing fills it before calling the
 * function of the chosen one. Building generates the levels, audits them and only then writes the
 * file; releasing does the same and then prints a record of the written bytes. A fault travels as
 * an exception up to main, which prints it and returns 1.
 */
#include <algorithm>
#include <cstdio>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/storage/Files.h"
#include "game/level/PuzzlePkg.h"
#include "levels/Release.h"
#include "levels/Sheet.h"
#include "levels/package/Audit.h"
#include "levels/package/Generator.h"

namespace {

using namespace Levels;

constexpr int MAX_LEVELS_PER_LIST = 20'000;

struct Options {
    std::string package;
    Order order;
    std::string resource;
    uint32_t dataVersion = 0;
    std::string picture;
    bool boss = false;
    int first = 1;
    int count = 30;
    int columns = 6;
};

/// The curve goes to standard error, so that standard output carries the release record alone.
void Check(const Package& package) {
    const AuditReport report = Audit(package);
    // Printed before the throw, so that a package that fails for its curve still shows it. The
    // curve is empty when the audit stopped at a broken rule.
    fmt::print(stderr, "{}", report.curve);
    if (!report.faults.empty()) throw std::runtime_error(fmt::format("{}", fmt::join(report.faults, "\n")));
}

void Build(const Options& options) {
    const Package package = Generate(options.order);
    // Check throws on a fault, so a faulty package never reaches the file.
    Check(package);
    package.Write(options.package);
}

void Release(const Options& options) {
    Build(options);
    const std::string bytes = Engine::Files::Read(options.package).value();
    fmt::print("{}\n", ReleaseRecord(bytes, options.resource, options.dataVersion));
}

void Draw(const Options& options) {
    const Package package = Package::Read(options.package);
    const std::span<const Puzzle> all = options.boss ? package.boss : package.classic;
    // Numbers count from 1, so an empty list fails here too. With 50 levels, a first of 31 and a
    // count of 30, the rest starts at index 30 and holds 20 levels, and those 20 are drawn.
    if (options.first > std::ssize(all)) throw std::runtime_error(fmt::format("there are {} levels", all.size()));
    const auto rest = all.subspan(options.first - 1);
    const auto shown = rest.first(std::min<size_t>(options.count, rest.size()));
    Engine::Files::Write(options.picture, DrawSheet(shown, options.first, options.columns));
}

template <class Action>
CLI::App* AddCommand(CLI::App& app, const char* name, const char* help, Options& options, Action action) {
    // The callback runs during parsing, once the options have their values, hence the reference.
    // The options must therefore outlive the app.
    CLI::App* command = app.add_subcommand(name, help)->callback([&options, action] { action(options); });
    command->add_option("package", options.package, "The package file")->required();
    return command;
}

void AddOrderOptions(CLI::App* command, Order& order) {
    command->add_option("--seed", order.seed, "Another seed gives other levels");
    command->add_option("--classic", order.classicLevels, "Classic levels")->check(CLI::Range(1, MAX_LEVELS_PER_LIST));
    command->add_option("--boss", order.bossLevels, "Boss levels")->check(CLI::Range(1, MAX_LEVELS_PER_LIST));
    command->add_option("--threads", order.threads, "0 for one a core")->check(CLI::Range(0, 256));
}

void AddCommands(CLI::App& app, Options& options) {
    AddOrderOptions(AddCommand(app, "build", "Generate, check and write a package", options, Build), options.order);
    AddCommand(app, "check", "Check a package and print its curve", options,
               [](const Options& given) { Check(Package::Read(given.package)); });

    CLI::App* release = AddCommand(app, "release", "Build a package and print its release record", options, Release);
    AddOrderOptions(release, options.order);
    release->add_option("--url", options.resource, "The address that it will be downloaded from")->required();
    release->add_option("--data-version", options.dataVersion, "Higher than that of any package before")
        ->required()
        ->check(CLI::Range(PuzzlePkg::BUILTIN_VERSION + 1, UINT32_MAX));

    CLI::App* sheet = AddCommand(app, "sheet", "Draw levels from above", options, Draw);
    sheet->add_option("picture", options.picture, "The SVG file to write")->required();
    sheet->add_flag("--boss", options.boss, "Boss levels instead of classic ones");
    sheet->add_option("--first", options.first, "The first level's number")->check(CLI::PositiveNumber);
    sheet->add_option("--count", options.count, "How many levels")->check(CLI::PositiveNumber);
    sheet->add_option("--columns", options.columns, "How many side by side")->check(CLI::Range(1, 100));
}

}  // namespace

int main(int argc, char** argv) try {
    Options options;
    CLI::App app("Makes, checks and draws Kestrane's level packages.");
    // Must come before the commands are added, since a subcommand takes over these defaults when
    // it is made.
    app.require_subcommand(1)->option_defaults()->always_capture_default();
    AddCommands(app, options);
    // The macro handles only the parser's own exceptions; those thrown by a command go on to the
    // handler below.
    CLI11_PARSE(app, argc, argv);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
