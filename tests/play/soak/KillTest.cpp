#include <atomic>
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include "drive/Driver.h"
#include "drive/Frames.h"
#include "play/soak/Dice.h"
#include "play/soak/Holdings.h"
#include "play/soak/SoakSetting.h"
#include "play/soak/Spender.h"
#include "shell/Managers.h"
#include "support/FullDisk.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr int SHORT_FORM_KILLS = 10;
constexpr int MOST_FRAMES_OF_A_LIFE = 2400;
/// Then there is little left to buy.
constexpr int KILLS_PER_INSTALL = 40;
constexpr int FIRST_LEVEL = 4;
constexpr int FORTUNE = 20'000;
constexpr int MOST_MILLISECONDS_TO_A_WRITE = 2000;

constexpr int FRAMES_PER_CHANGE_OF_DISK = 200;
/// In bytes: up to here, so that at times one save fits and another does not.
constexpr int MOST_ROOM = 2000;
/// By then, what the disk refused has been tried again.
constexpr int FRAMES_TO_CATCH_UP = 32;

/// Shared by the test and all lives of the game. As each number moves one way only, a record half written is harmless.
struct Record {
    Holdings saved;          ///< As of the last frame that ended with room on the disk.
    int savedShortfall = 0;  ///< Below zero once a kill has given something away, which must not hide a later loss.
    std::atomic<int> framesLived = 0;
};

/// One run of the game, in a process of its own. It checks what it finds, and plays until it is killed.
class Life {
public:
    Life(Record& record, uint64_t seed, bool doesDiskFill)
        : _record(record), _dice(seed), _doesDiskFill(doesDiskFill) {}

    [[noreturn]] void Live(const Drive::DriveOptions& options) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        Engine::Log::SetPrintedLevel(Engine::Log::Level::Error);
        const Engine::Log::Listener listener([this](Engine::Log::Level level, std::string_view line) {
            const bool isAboutTheDisk = _doesDiskFill && line.starts_with("Saving ");
            if (level == Engine::Log::Level::Error && !isAboutTheDisk) Fail(line);
        });
        try {
            if (_doesDiskFill && _dice.OneIn(4)) ChangeDisk();
            const Drive::Driver driver(options);
            Drive::WatchFrames([this] { EndFrame(); });
            for (;;) {
                RunErrand(_dice);
            }
        } catch (const std::exception& error) {
            Fail(error.what());
        }
    }

private:
    [[noreturn]] void Fail(std::string_view reason) {
        _fullDisk.reset();
        fmt::print(stderr, "In frame {}: {}\n", _record.framesLived.load(), reason);
        _exit(EXIT_FAILURE);
    }

    void EndFrame() {
        if (Managers::IsReady()) Check(Holdings::Now());
        --_framesUntilSaved;
        if (_doesDiskFill && _dice.OneIn(FRAMES_PER_CHANGE_OF_DISK)) ChangeDisk();
        ++_record.framesLived;
    }

    void Check(const Holdings& now) {
        if (const int lost = now.Shortfall() - _record.savedShortfall; lost > 0)
            Fail(fmt::format("{} coins were spent for nothing", lost));
        for (const auto number : {&Holdings::level, &Holdings::coinsEarned, &Holdings::coinsSpent,
                                  &Holdings::skinsWorth, &Holdings::buildingsWorth}) {
            if (now.*number < _record.saved.*number)
                Fail(fmt::format("progress has gone back from {} to {}", _record.saved.*number, now.*number));
        }
        if (_fullDisk || _framesUntilSaved > 0) return;
        _record.saved = now;
        _record.savedShortfall = now.Shortfall();
    }

    void ChangeDisk() {
        if (_fullDisk) {
            _fullDisk.reset();
        } else {
            _fullDisk.emplace(_dice.Between(0, MOST_ROOM));
        }
        _framesUntilSaved = FRAMES_TO_CATCH_UP;
    }

    Record& _record;
    Dice _dice;
    bool _doesDiskFill;
    std::optional<FullDisk> _fullDisk;
    int _framesUntilSaved = 0;
};

class KillTest : public testing::Test {
protected:
    ~KillTest() override { munmap(&_record, sizeof(Record)); }

    void KillOverAndOver(bool doesDiskFill) {
        const int kills = SoakSetting("KILLS", SHORT_FORM_KILLS);
        for (int kill = 0; kill < kills && !HasFailure(); ++kill) {
            SCOPED_TRACE(fmt::format("life {}", kill));
            if (kill % KILLS_PER_INSTALL == 0) Install();
            LiveAndDie(doesDiskFill);
            ExpectReadableSaves();
        }
        const Holdings& last = _record.saved;
        fmt::print("{} of {} kills came in a write. The last install: level {}, skins for {}, buildings for {}.\n",
                   _cutWrites, kills, last.level, last.skinsWorth, last.buildingsWorth);
        EXPECT_GT(last.coinsSpent, 0) << "nothing was ever at stake";
    }

private:
    void Install() {
        fs::remove_all(_data);
        const Json saved{{"puzzleIdx", FIRST_LEVEL}, {"completedClassicPuzzleCount", FIRST_LEVEL}, {"coins", FORTUNE}};
        _folder.Write("data/preferences.json", saved.dump());
        _record.saved = {};
        _record.savedShortfall = 0;
    }

    void LiveAndDie(bool doesDiskFill) {
        const auto seed = static_cast<uint64_t>(_dice.Between(1, std::numeric_limits<int>::max()));
        _record.framesLived = 0;
        const pid_t game = fork();
        ASSERT_NE(game, -1);
        if (game == 0) Life(_record, seed, doesDiskFill).Live({.launch = {_data, _settings}, .seed = seed});

        // One life in ten ends while the game starts up.
        const int frames = _dice.Between(0, _dice.OneIn(10) ? 2 : MOST_FRAMES_OF_A_LIFE);
        int status = 0;
        do {
            std::this_thread::sleep_for(std::chrono::microseconds(_dice.Between(0, 3000)));
            ASSERT_EQ(waitpid(game, &status, WNOHANG), 0) << "the game has ended by itself, with status " << status;
        } while (_record.framesLived < frames);
        if (_dice.OneIn(2)) KillInAWrite(game);
        kill(game, SIGKILL);
        waitpid(game, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
    }

    /// Chance alone would seldom hit a write, so the kernel itself sends the signal at one of a write's steps.
    void KillInAWrite(pid_t game) {
        const int watch = inotify_init();
        fcntl(watch, F_SETOWN, game);
        fcntl(watch, F_SETFL, O_ASYNC);
        fcntl(watch, F_SETSIG, SIGKILL);
        inotify_add_watch(watch, _data.c_str(), _dice.Pick(std::array{IN_CREATE, IN_MODIFY, IN_MOVED_TO}));
        pollfd step{.fd = watch, .events = POLLIN};
        if (poll(&step, 1, MOST_MILLISECONDS_TO_A_WRITE) > 0) ++_cutWrites;
        close(watch);
    }

    void ExpectReadableSaves() const {
        for (const fs::path& file : fs::recursive_directory_iterator(_data)) {
            EXPECT_THAT(file.string(), testing::Not(testing::HasSubstr(".damaged")));
            if (file.extension() == ".json") {
                EXPECT_TRUE(Json::accept(_folder.Read(file))) << file;
            }
        }
    }

    TempFolder _folder;
    const fs::path _data = _folder.Path() / "data";
    const fs::path _settings = _folder.Write("settings.json", R"({"remote_config": {"first_interstitial": 9999}})");
    Record& _record =
        *new (mmap(nullptr, sizeof(Record), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Record;
    Dice _dice{static_cast<uint64_t>(SoakSetting("SEED", 1))};
    int _cutWrites = 0;
};

TEST_F(KillTest, AKillLosesNoMoreThanTheFrameInFlight) {
    KillOverAndOver(false);
}

TEST_F(KillTest, ADiskThatFillsUpLosesNothingThatWasPaidFor) {
    KillOverAndOver(true);
}

}  // namespace
