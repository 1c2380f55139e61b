#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "drive/DriveOptions.h"
#include "support/TempFolder.h"

class ChildProcess;

namespace Drive {
class Driver;
}

/// A test that plays the whole game through the scripted player, in a data folder of its own.
///
/// A failed command ends the test with its message. So does an error line in the game's log, unless `AllowErrors`.
class Scenario : public testing::Test {
protected:
    using Json = nlohmann::json;

    Scenario();
    ~Scenario() override;
    void TearDown() override;

    /// These two hold from the next launch on.
    void SetPreferences(const Json& preferences) const;
    /// No interstitial gets in the way, unless its "remote_config" gives "first_interstitial".
    void SetSettings(const Json& settings);

    /// Starts the game in a process of its own, after closing any that runs. Options are the scripted player's.
    void Launch(const std::vector<std::string>& options = {});
    /// Starts it in this process, where the test can reach its objects. Its state is static: only once in a test,
    /// and closing it puts that state back for the next test.
    void LaunchHere(Drive::DriveOptions options = {});
    /// As closing the window would.
    void Close();
    /// Without warning, as the system might.
    void Kill();

    Json Do(const std::string& command);
    void Script(std::initializer_list<std::string> commands);
    /// For a command that may fail.
    Json Try(const std::string& command);
    void AllowErrors() { _allowsErrors = true; }

    bool IsShown(const std::string& path);
    /// The first text on that interface object or below it.
    std::string TextOf(const std::string& path);
    /// What is on disk now.
    Json Preferences() const;

    TempFolder dataFolder;

private:
    TempFolder _scratch;
    std::filesystem::path _settingsFile;
    std::unique_ptr<ChildProcess> _process;
    std::unique_ptr<Drive::Driver> _driver;
    bool _allowsErrors = false;
    bool _hasCommandFailed = false;
};
