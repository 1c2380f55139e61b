#pragma once

#include "engine/core/Ref.h"
#include "vendors/ThinkingDataClient.h"
#include "vendors/local/Journal.h"

/// Stands in for ThinkingData: it adds events and user properties to "thinkingdata.jsonl" in its folder, and sends
/// nothing. Its distinct id is kept among the preferences.
class LocalThinkingData final : public ThinkingDataClient, public Engine::Entity {
public:
    explicit LocalThinkingData(const std::filesystem::path& folder) : _journal(folder / "thinkingdata.jsonl") {}
    ~LocalThinkingData() override;

    void EnableLog(bool isEnabled) override { _isLogEnabled = isEnabled; }
    void Start(const Project& project) override;
    void EnableAutoTrack(int events) override;

    void Track(std::string_view name, const AnalyticsParameters& properties) override;
    void UserSet(const AnalyticsParameters& properties) override;
    void SetSuperProperties(const AnalyticsParameters& properties) override;
    std::string DistinctId() override;

private:
    void OnBackground(bool isInBackground);
    void TrackAutomatic(AutoTrack event, std::string_view name);

    Journal _journal;
    AnalyticsParameters _superProperties;
    int _automaticEvents = 0;
    bool _isLogEnabled = true;
    bool _isNewInstallation = false;
    bool _isInForeground = false;
};
