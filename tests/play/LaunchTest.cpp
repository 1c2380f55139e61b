/*
 * Starts the real executable under conditions in which it must give up, and checks its exit code
 * and the message it leaves. Other tests keep a running game open and check that it survives a
 * rival copy or a bad command.
 */
#include <fmt/core.h>

#include "play/support/ChildProcess.h"
#include "play/support/Scenario.h"

using testing::HasSubstr;

namespace {

class LaunchTest : public Scenario {
protected:
    /// Runs the shipped executable where there is no display, and returns the one line with which it gives up.
    std::string Refusal(const std::string& options, const std::string& program = ChildProcess::Sibling("kestrane")) {
        // The shell clears the display variables for this one process and merges both output
        // streams, so the message is found whichever stream carries it.
        ChildProcess game(
            {"sh", "-c",
             fmt::format("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER '{}' --data-dir '{}' {} 2>&1", program,
                         dataFolder.Path().string(), options)});
        std::string refusal;
        // Reads to the end of the output. Several matching lines would be joined, so other output
        // must not begin with that word.
        while (const std::optional<std::string> line = game.ReadLine()) {
            if (line->starts_with("Kestrane")) refusal += *line;
        }
        EXPECT_EQ(game.Finish(), 1) << options;
        return refusal;
    }

    TempFolder elsewhere;
};

TEST_F(LaunchTest, BadSettingsAreNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"game_servre": ""})", "no setting \"game_servre\""},
        {R"({"ad_fill": "yes"})", "\"ad_fill\" must be of type boolean"},
        {"[1, 2", "not a JSON object"},
    };
    for (const auto& [settings, message] : cases) {
        EXPECT_THAT(Refusal("--settings " + elsewhere.Write("settings.json", settings).string()), HasSubstr(message));
    }
    EXPECT_THAT(Refusal("--settings /nowhere.json"), HasSubstr("/nowhere.json are missing"));
}

TEST_F(LaunchTest, AMissingDisplayOrMissingAssetsAreSaidPlainly) {
    EXPECT_THAT(Refusal(""), HasSubstr("no display"));

    // Copies the executable alone into an empty folder, so it finds no resources beside it.
    const std::filesystem::path alone = elsewhere.Path() / "bin" / "kestrane";
    std::filesystem::create_directory(alone.parent_path());
    std::filesystem::copy_file(ChildProcess::Sibling("kestrane"), alone);
    EXPECT_THAT(Refusal("", alone), HasSubstr("\"resources\" is missing"));
}

TEST_F(LaunchTest, ASecondCopyOnTheSameFolderGivesWay) {
    Launch();
    Do("wait 0.1");
    // Both copies share the data folder; the wait that follows shows that the first one still
    // answers.
    EXPECT_THAT(Refusal(""), HasSubstr("already running"));
    Do("wait 0.1");
}

TEST_F(LaunchTest, AFailedCommandIsAnsweredAndShowsInTheExitCode) {
    Launch();
    // Each command fails for a different reason, from an unknown verb to a condition that is not
    // met within 0.1 seconds.
    for (const char* command : {"dance", "wait soon", "tap NoSuchButton", "until Never 0.1", "type hello"}) {
        EXPECT_TRUE(Try(command).contains("error")) << command;
    }
    Do("wait 0.1");
}

}  // namespace
