/*
 * The command line of the baker, with the subcommands bake, sheet and preview. Run sets up the
 * default folders, lets CLI11 overwrite them from the options and carries out the chosen
 * subcommand in its callback. Faults travel as exceptions to main, which prints them and returns a
 * failure code.
 */
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "bake/model/Preview.h"
#include "bake/pipeline/Baker.h"
#include "bake/pipeline/Cache.h"
#include "bake/pipeline/ContactSheet.h"
#include "bake/pipeline/Files.h"
#include "bake/pipeline/Zip.h"

namespace {

void RunBake(const Bake::Folders& folders) {
    const Bake::Report report = Bake::BakeContent(folders);
    for (const std::string& error : report.errors) {
        // Errors start with a path from the content folder, so that folder's name is put in front.
        fmt::print(stderr, "{}/{}\n", folders.content.filename().string(), error);
    }
    // Throws only after every error is printed. The archives that were written are then not
    // listed.
    if (!report.errors.empty())
        throw std::runtime_error(fmt::format("{} error(s) in the content", report.errors.size()));
    if (!report.written.empty()) fmt::print("Baked {}\n", fmt::join(report.written, ", "));
}

void AddSheetCommand(CLI::App& app, const Bake::Folders& folders) {
    CLI::App* command = app.add_subcommand("sheet", "Lay an archive's baked sprites on a contact sheet");
    const CLI::Option* words =
        command->add_option("words", "ARCHIVE [REGEX] OUT.png")->expected(2, 3)->allow_extra_args()->required();
    // The callback runs during the parse, when the words are known. It keeps a pointer to an
    // option that the app owns and a reference to the folders, so both have to outlive the parse,
    // as they do in Run.
    command->callback([words, &folders] {
        const auto& given = words->results();
        // The middle word is optional: with "ui OUT.png" the pattern stays empty, with "ui car
        // OUT.png" it is "car".
        const std::string pattern = given.size() > 2 ? given[1] : "";
        const std::string png = Bake::DrawContactSheet(Bake::ReadZip(folders.archives / given.front()), pattern);
        Bake::ReplaceFile(std::filesystem::absolute(given.back()), png);
    });
}

void AddPreviewCommand(CLI::App& app, const Bake::Folders& folders) {
    // The options are bound to these fields by reference, and the callback's copy of the pointer
    // keeps them alive once this function has returned.
    const auto options = std::make_shared<Bake::PreviewOptions>();
    CLI::App* command = app.add_subcommand("preview", "Draw models from several sides and count their triangles");
    command->add_option("models", options->models, "ARCHIVE:NAME or a library part; A+B shows two as one")->required();
    command->add_option("-o,--output", options->output, "The PNG file")->capture_default_str();
    command->add_option("--views", options->views, "game, across, toward, front, back, side, top, iso or YAW/PITCH")
        ->delimiter(',');
    command->add_option("--color", options->colors, "SLOT=#RRGGBB")->delimiter(',');
    command->add_option("--size", options->size, "Of one view, in pixels")->check(CLI::Range(32, 4096));
    command->callback([&folders, options] { fmt::print("{}", Bake::Preview(folders.content, *options)); });
}

int Run(int argc, char** argv) {
    // The defaults are set at build time, and the options below write over them.
    Bake::Folders folders{KESTRANE_CONTENT, KESTRANE_ARCHIVES, Bake::Cache::ChooseFolder(KESTRANE_BUILD_CACHE)};

    CLI::App app("Bakes the game's content into archives.");
    // Subcommands inherit the fallthrough when they are added, so it has to be set first. It lets
    // a folder option follow the subcommand, as in "bake --cache DIR".
    app.require_subcommand(1)->fallthrough();
    app.add_option("--content", folders.content, "The content folder")->capture_default_str();
    app.add_option("--archives", folders.archives, "The folder of the archives")->capture_default_str();
    app.add_option("--cache", folders.cache, "Where work is kept between bakes")->capture_default_str();

    app.add_subcommand("bake", "Bring the archives up to date")->callback([&] { RunBake(folders); });
    AddSheetCommand(app, folders);
    AddPreviewCommand(app, folders);

    // The macro returns from Run with CLI11's own exit code on a usage error or a call for help.
    // Other exceptions pass through to main.
    CLI11_PARSE(app, argc, argv);
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "kestrane-bake: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
