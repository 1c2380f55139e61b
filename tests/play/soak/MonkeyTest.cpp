/*
 * Lets a Monkey loose on a game in this process, once for each Start, until enough game time has
 * been played. Install writes the save and the settings before the driver launches from them.
 * After that, bouts of random deeds alternate with EscapeToLevel, which must find the way back to
 * a level, while a frame watcher counts the time and has the Auditor check each frame. A logged
 * error or a runtime_error ends the run with a screenshot, the diary and the seed.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "city/BuildManager.h"
#include "drive/Driver.h"
#include "drive/Frames.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/board/GameData.h"
#include "game/store/PuzzleStore.h"
#include "play/soak/Auditor.h"
#include "play/soak/Escape.h"
#include "play/soak/Monkey.h"
#include "play/soak/SoakSetting.h"
#include "play/support/GameHere.h"
#include "shell/Managers.h"
#include "support/TempFolder.h"
#include "support/TestServer.h"

namespace {

using Json = nlohmann::json;

constexpr int SHORT_FORM_SECONDS = 120;
constexpr int MOST_DEEDS_BETWEEN_ESCAPES = 120;
constexpr int64_t LAUNCH_TIME = 1'800'000'000;
/// Small, as drawing without a GPU is what takes the time.
constexpr glm::ivec2 SCREEN_SIZE{270, 480};

/// Where a run begins. Between them, these lead to every screen.
struct Start {
    std::string name;
    int level = 0;
    int coins = 0;
    Json settings = Json::object();
    std::string region = "US";
    bool isOnline = false;
    void (*prepare)() = [] {};  ///< Called behind the splash.
};

/// No shipped boss level has pedestrians, but a downloaded one may.
void MakeTheBossDangerous() {
    constexpr int LEVEL_WITH_A_PEDESTRIAN = 9;
    Puzzle puzzle = Managers::PuzzleStore()->LoadPuzzle(LEVEL_WITH_A_PEDESTRIAN);
    // Gives the borrowed lot the index of the puzzle that is due now, so the game begins it in
    // that puzzle's place and not as level 9.
    puzzle.Index = Managers::PuzzleStore()->LoadCurrentPuzzle().Index;
    GameData::Begin(std::move(puzzle));
}

void NearlyCompleteACity() {
    std::vector<BuildData>& buildings = Managers::Build()->GetCityDataFromId(0)->Buildings;
    for (BuildData& building : buildings) {
        building.Level = building.GetMaxLevel();
    }
    // Leaves the first building one level short of its maximum, so a single upgrade completes the
    // city. The list must not be empty.
    --buildings.front().Level;
    Managers::Build()->UpdateCityData(buildings.front());
}

// GoogleTest finds this overload by the type's namespace, and PrintToStringParamName turns its
// output into the test's name. So each Start needs a unique name made of letters, digits or
// underscores.
void PrintTo(const Start& start, std::ostream* out) {
    *out << start.name;
}

class MonkeyTest : public testing::TestWithParam<Start> {
protected:
    void TearDown() override {
        // The watcher refers to local variables of the test body, which are gone by now, so it
        // must be removed before another frame runs.
        Drive::WatchFrames({});
        ForgetTheGameHere();
    }

    Drive::DriveOptions Install(const Start& start, uint64_t seed) {
        const Json saved{
            {"puzzleIdx", start.level}, {"completedClassicPuzzleCount", start.level}, {"coins", start.coins}};
        _folder.Write("data/preferences.json", saved.dump());
        Json settings = start.settings;
        // Where both have a key, the server's value replaces the one from the start.
        if (start.isOnline) settings.update(Serve());
        return {.launch = {_folder.Path() / "data", _folder.Write("settings.json", settings.dump()), SCREEN_SIZE},
                .seed = seed,
                .now = LAUNCH_TIME,
                .region = start.region};
    }

    /// Quitting is the one way out that would end the run.
    static void DisarmQuitButton() {
        if (const auto button = Engine::Scene::Find("QuitBtn")) button->Require<Engine::Button>()->OnClick().Clear();
    }

private:
    /// Answers the settings that lead to the server.
    Json Serve() {
        TestServer& server = _server.emplace(TestServer::Scheme::Https);
        server.Route("/api/user/register", TestServer::Reply{R"({"token": "1234"})"});
        server.Route("/api/checkUpdate", TestServer::Reply{R"({"result": {"id": 1, "title": "News", "msg": "More cars",
            "buttons": [{"title": "Get", "action": "update"}, {"title": "Later", "action": "cancel"}]}})"});
        return {{"game_server", server.Url("/api/")},
                {"feedback_url", server.Url("/feedback")},
                {"ca_file", server.CertificateFile()}};
    }

    TempFolder _folder;
    // Belongs to the fixture and not to the test body, so it outlives the driver that talks to it.
    std::optional<TestServer> _server;
};

TEST_P(MonkeyTest, NothingBreaksAndEveryScreenCanBeLeft) {
    // The same seed goes to the driver, the monkey and the dice, so the one number in the failure
    // message is enough to start all of them alike.
    const int seed = SoakSetting("SEED", 1);
    const double seconds = SoakSetting("SECONDS", SHORT_FORM_SECONDS);
    Engine::Log::SetPrintedLevel(Engine::Log::Level::Error);
    Drive::Driver driver(Install(GetParam(), seed));
    Drive::RunUntil(Managers::IsReady, Drive::USUAL_PATIENCE_SECONDS, "the managers");
    GetParam().prepare();

    Auditor auditor;
    Monkey monkey(driver, seed);
    Dice dice(seed);
    double played = 0;
    // Counts game time and not real time, and includes the frames that deeds and escapes run
    // inside their own calls.
    Drive::WatchFrames([&] {
        played += Drive::FRAME_SECONDS;
        // Repeated each frame, because a new QuitBtn may appear on any of them.
        DisarmQuitButton();
        auditor.CheckFrame();
    });
    // Monkey::Command and the check for errors below both throw runtime_error. Exceptions of other
    // types pass by the handler and leave no picture or diary.
    try {
        while (played < seconds) {
            for (int deeds = dice.Between(1, MOST_DEEDS_BETWEEN_ESCAPES); deeds > 0 && played < seconds; --deeds) {
                monkey.Act();
                // Asked after each deed, so that the end of the diary shows what led to the error.
                const auto errors = driver.Execute("errors")["lines"];
                if (!errors.empty()) throw std::runtime_error("an error was logged: " + errors.dump());
            }
            EscapeToLevel(dice);
            Auditor::CheckAtRest();
        }
    } catch (const std::runtime_error& error) {
        const std::string picture = fmt::format("{}monkey-{}-{}.png", testing::TempDir(), GetParam().name, seed);
        // The picture must be taken first, as FAIL returns from the test.
        driver.Execute("shot " + picture);
        FAIL() << monkey.Diary() << "\nWith seed " << seed << ", " << error.what() << "\nSee " << picture;
    }
    // Catches errors logged during the last escape, which no check after a deed would see.
    EXPECT_THAT(driver.Execute("errors")["lines"], testing::IsEmpty());
    fmt::print("Screens: {}\nEvents: {}\n", fmt::join(auditor.Screens(), " "), Json(auditor.Events()).dump());
}

std::vector<Start> Starts() {
    const Json eagerAds{{"remote_config", {{"interstitial_interval_enter", 0}, {"interstitial_interval_done", 0}}}};
    const Json eagerRating{{"remote_config", {{"rate_interval", "5,6,7,9"}}}};
    return {
        {.name = "AFreshInstallInEurope", .coins = 20, .region = "FR"},
        {.name = "AFullBoxAndAServer", .level = 4, .coins = 40, .settings = eagerRating, .isOnline = true},
        {.name = "PedestriansWithoutCoinsOrAds", .level = 9, .settings = {{"ad_fill", false}}},
        {.name = "ABoss", .level = 19, .coins = 60, .prepare = MakeTheBossDangerous},
        {.name = "AFortune", .level = 5, .coins = 20'000, .settings = eagerAds, .prepare = NearlyCompleteACity},
        {.name = "FarOn", .level = 601, .coins = 700},
    };
}

INSTANTIATE_TEST_SUITE_P(From, MonkeyTest, testing::ValuesIn(Starts()), testing::PrintToStringParamName());

}  // namespace
