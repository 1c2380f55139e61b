#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "shell/IGameManager.h"
#include "shell/analytics/AnalyticsParameters.h"

namespace AnalyticsUserProperties {

inline constexpr std::string_view AD_LTV = "lt_ad_value";
inline constexpr std::string_view LOGIN_DAYS = "lt_login_days";
inline constexpr std::string_view STREAK_LOGIN_DAYS = "streak_login_days";
inline constexpr std::string_view MAX_STREAK_LOGIN_DAYS = "max_streak_login_days";

}  // namespace AnalyticsUserProperties

/// The one door for analytics. An event goes to Firebase and ThinkingData, to Adjust if it has a token there, and to
/// the publisher if its name begins with "Game". At start-up it records the launch.
class AnalyticsManager : public Engine::Component, public IGameManager {
public:
    ManagerStatus status() const override { return _status; }
    void Startup() override;

    /// Never throws. A destination that fails keeps the event from those after it.
    void LogEvent(std::string_view name, const AnalyticsParameters& parameters = {});

    void SetUserProperty(std::string_view key, int value);
    void SetUserProperty(std::string_view key, const std::string& value);
    /// Firebase gets it rounded by the property's precision rule.
    void SetUserProperty(std::string_view key, double value);

private:
    void TrackUserLaunchTime();
    void TrackRetention(int64_t secondsSinceFirstLaunch);
    void TrackLoginDay(int64_t lastLaunchTime);

    ManagerStatus _status = ManagerStatus::Initializing;
};
