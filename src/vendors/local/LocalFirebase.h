#pragma once

#include "vendors/FirebaseClient.h"
#include "vendors/local/Journal.h"
#include "vendors/local/LocalRemoteConfig.h"

/// Stands in for Firebase: it adds events and user properties to "firebase.jsonl" in its folder, and sends nothing.
/// Messaging hands out a token, and no message ever comes.
class LocalFirebase final : public FirebaseClient {
public:
    /// `remoteValues` are what a fetch of the remote configuration brings.
    LocalFirebase(const std::filesystem::path& folder, LocalRemoteConfig::Values remoteValues);

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> onDone) override;
    void LogEvent(std::string_view name, const Parameters& parameters) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void GetAnalyticsInstanceId(TextCallback onDone) override;
    RemoteConfigClient& RemoteConfig() override { return *_remoteConfig; }
    void StartMessaging(TextCallback onToken, TextCallback onMessageFrom) override;

private:
    Journal _journal;
    std::shared_ptr<LocalRemoteConfig> _remoteConfig;
};
