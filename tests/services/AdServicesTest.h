/*
 * Runs the analytics, Firebase and ad managers over local clients, and leaves it to the test when
 * Firebase becomes usable. Launch installs the clients and starts the managers; ReleaseFirebase
 * then answers the dependency check that HeldFirebase has kept. Between the two a test can see
 * what becomes of early calls. Results are read from the plugin's recorded calls, or from the
 * journals that the local clients write below the data folder.
 */
#pragma once

#include "adsdk/WexAdHandler.h"
#include "engine/core/Clock.h"
#include "services/AdComponents.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AdjustTokens.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/FirebaseManager.h"
#include "services/analytics/ThinkingData.h"
#include "support/Journals.h"
#include "support/RecordingPlugins.h"
#include "support/Settle.h"
#include "support/ShellTest.h"
#include "vendors/Vendors.h"
#include "vendors/local/LocalAdjust.h"
#include "vendors/local/LocalFirebase.h"
#include "vendors/local/LocalThinkingData.h"

using testing::ElementsAre;
using testing::IsEmpty;

/// The local Firebase, with a dependency check that the test answers and an event that it refuses.
class HeldFirebase final : public FirebaseClient {
public:
    HeldFirebase(const std::filesystem::path& folder, const LocalRemoteConfig::Values& values)
        : _local(folder, values) {}

    // Keeps the callback instead of calling it, so a test can answer late, with any status, or
    // from another thread.
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> onDone) override { answer = std::move(onDone); }
    void LogEvent(std::string_view name, const Parameters& parameters) override {
        // Thrown before the event is passed on, so a refused event leaves no line in the journal.
        if (name == "Refused") throw std::runtime_error("no thanks");
        _local.LogEvent(name, parameters);
    }
    void SetUserProperty(std::string_view name, std::string_view value) override {
        _local.SetUserProperty(name, value);
    }
    // Answered within the call itself, with a fixed text that tests look for among the user
    // properties.
    void GetAnalyticsInstanceId(TextCallback onDone) override { onDone("instance"); }
    RemoteConfigClient& RemoteConfig() override { return _local.RemoteConfig(); }
    // The token is a fixed word too, so that a test can search the log for it.
    void StartMessaging(TextCallback onToken, TextCallback /*onMessageFrom*/) override { onToken("secret"); }

    std::function<void(DependencyStatus)> answer;

private:
    LocalFirebase _local;
};

/// The analytics, Firebase and ad managers over the local analytics clients and a plugin that only records.
class AdServicesTest : public ShellTest {
protected:
    using Json = nlohmann::json;

    AdServicesTest() {
        RegisterAdComponents();
        // The table covers an event with a token and one whose token is empty. "Refused" has a
        // token as well, so its absence from the Adjust journal comes from Firebase's exception.
        AdjustTokens::Table tokens{{"Ad_Impression_Revenue", "impres"},
                                   {"Total_Ads_Revenue_001", "totals"},
                                   {"Stage_clear_3", "stage3"},
                                   {"Refused", "refuse"},
                                   {"Blank", ""}};
        // Adds six entries, from AdLTV_OneDay_Top10Percent with "top010" to
        // AdLTV_OneDay_Top60Percent with "top060".
        for (int top = 10; top <= 60; top += 10) {
            tokens.Set(fmt::format("AdLTV_OneDay_Top{}Percent", top), fmt::format("top0{}", top));
        }
        AdjustTokens::Configure(tokens);
        ThinkingData::SetProjects({{.appId = "app"}});
        AdManager::SetOpenAdUnits({.admobId = "admobOpen", .maxId = "maxOpen"});
    }

    /// The ad handler and its bridge are the process's, and bound to this test's plugin.
    ~AdServicesTest() override {
        WexSdk::Scripts::WexAdHandler::Reset();
        Vendors::Install({});
    }

    /// Starts the managers, with Firebase still checking its dependencies.
    void Launch(const LocalRemoteConfig::Values& remoteValues = {}) {
        const std::filesystem::path folder = dataFolder.Path() / "analytics";
        firebase = std::make_shared<HeldFirebase>(folder, remoteValues);
        // The clients must be installed before the managers start and look for them. The token
        // table is read here as well, so it has to be configured by then.
        Vendors::Install({plugin, firebase, std::make_shared<LocalAdjust>(folder, AdjustTokens::Tokens()),
                          std::make_shared<LocalThinkingData>(folder)});
        StartManagers<AnalyticsManager, FirebaseManager, AdManager>();
    }

    /// Answers the check, and runs on until the fetch is over.
    void ReleaseFirebase(FirebaseClient::DependencyStatus status = FirebaseClient::DependencyStatus::Available) const {
        // Needs a Launch first: until the manager has asked for the check, `answer` is empty and
        // calling it would throw.
        firebase->answer(status);
        RunSettled(1);
    }

    std::vector<std::string> EventsAt(const std::string& destination) const {
        // Settling first lets work that is still under way reach the journal before it is read.
        Settle();
        return Journals::Events(dataFolder, destination);
    }

    Json PropertiesAt(const std::string& destination) const {
        Settle();
        return Journals::UserProperties(dataFolder, destination);
    }

    // Made with the fixture, so a test can set it up before Launch, for instance to need consent.
    // `firebase` stays null until Launch.
    std::shared_ptr<RecordingPlugins> plugin = std::make_shared<RecordingPlugins>();
    std::shared_ptr<HeldFirebase> firebase;
};
