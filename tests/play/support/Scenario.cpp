/*
 * Runs the game for a test, either as a child process through Launch or inside the test through
 * LaunchHere, and sends it commands the same way in both cases. Try returns the answer as it is,
 * and Do throws if it is not ok. Close ends whichever game is running and checks what it left: its
 * error log and, for a child, its exit code. Settings and preferences are files, so they should be
 * written before the launch that is to read them.
 */
#include "play/support/Scenario.h"

#include <limits>

#include "drive/Driver.h"
#include "play/support/ChildProcess.h"
#include "play/support/GameHere.h"

namespace {

constexpr const char* PREFERENCES_FILE = "preferences.json";

}  // namespace

Scenario::Scenario() {
    SetSettings(Json::object());
}

Scenario::~Scenario() = default;

void Scenario::TearDown() {
    Close();
}

void Scenario::SetPreferences(const Json& preferences) const {
    dataFolder.Write(PREFERENCES_FILE, preferences.dump());
}

void Scenario::SetSettings(const Json& settings) {
    Json all = settings;
    // Puts off the first interstitial unless the test has set its own value, since emplace leaves
    // an existing key alone. Without a remote_config, the index makes a null that emplace turns
    // into an object.
    all["remote_config"].emplace("first_interstitial", std::numeric_limits<int>::max());
    _settingsFile = _scratch.Write("settings.json", all.dump());
}

void Scenario::Launch(const std::vector<std::string>& options) {
    Close();
    std::vector<std::string> command{ChildProcess::Sibling("kestrane-drive"),
                                     "--quiet",
                                     "--data-dir",
                                     dataFolder.Path(),
                                     "--settings",
                                     _settingsFile};
    // The test's options come last, after the data folder and the settings.
    command.insert(command.end(), options.begin(), options.end());
    _process = std::make_unique<ChildProcess>(command);
    _hasCommandFailed = false;
}

void Scenario::LaunchHere(Drive::DriveOptions options) {
    Close();
    Engine::Log::SetPrintedLevel(Engine::Log::Level::Warning);
    options.launch.dataFolder = dataFolder.Path();
    options.launch.settingsFile = _settingsFile;
    _driver = std::make_unique<Drive::Driver>(std::move(options));
}

void Scenario::Close() {
    // Lets TearDown and the launches call this freely, even after a test has closed or killed its
    // game.
    if (!_process && !_driver) return;
    if (!_allowsErrors) {
        // Must come before the game is ended, as the game itself answers the question.
        EXPECT_EQ(Try("errors")["lines"], Json::array());
    }
    if (_process) {
        // The child is expected to exit with 1 if any of its commands has failed, and with 0
        // otherwise.
        EXPECT_EQ(_process->Finish(), _hasCommandFailed ? 1 : 0);
    }
    _process.reset();
    if (_driver) {
        _driver.reset();
        ForgetTheGameHere();
    }
}

void Scenario::Kill() {
    // The destructor of ChildProcess sends SIGKILL. A later Close finds no process, and so checks
    // neither errors nor exit code.
    _process.reset();
}

Scenario::Json Scenario::Try(const std::string& command) {
    if (_driver) return _driver->Execute(command);
    if (!_process) throw std::logic_error("the game has not been launched");

    _process->WriteLine(command);
    Json answer = Json::parse(_process->ReadLine().value_or(R"({"ok": false, "error": "the game has died"})"));
    _hasCommandFailed |= answer["ok"] == false;
    return answer;
}

Scenario::Json Scenario::Do(const std::string& command) {
    Json answer = Try(command);
    if (answer["ok"] == false) throw std::runtime_error(command + ": " + answer["error"].get<std::string>());
    return answer;
}

void Scenario::Script(std::initializer_list<std::string> commands) {
    for (const std::string& command : commands) {
        Do(command);
    }
}

bool Scenario::IsShown(const std::string& path) {
    // Asks with a patience of 0. With a child process, a no counts as a failed command, so Close
    // then expects an exit code of 1.
    return Try("until " + path + " 0")["ok"];
}

std::string Scenario::TextOf(const std::string& path) {
    const Json answer = Do("tree " + path);
    for (const Json& object : answer["objects"]) {
        if (object.contains("text")) return object["text"];
    }
    throw std::runtime_error(path + " has no text");
}

Scenario::Json Scenario::Preferences() const {
    const std::string text = dataFolder.Read(PREFERENCES_FILE);
    // Empty text is not valid JSON and would make parse throw, so it is read as no preferences.
    return text.empty() ? Json::object() : Json::parse(text);
}
