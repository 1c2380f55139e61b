/*
 * Spreads events and user properties over the analytics services, and works out the launch
 * statistics at start-up. The launch times, login counts and last reported retention day are kept
 * in the player's data, so the figures build up from one launch to the next. What start-up finds
 * goes out through the same public event and property calls.
 */
#include "services/analytics/AnalyticsManager.h"

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "framework/utils/TimeUtils.h"
#include "services/analytics/AdjustTokens.h"
#include "services/analytics/FirebaseManager.h"
#include "services/analytics/ThinkingData.h"
#include "services/server/CalvraAnalytics.h"
#include "shell/Managers.h"
#include "shell/player/UserDataManager.h"
#include "vendors/AdjustClient.h"
#include "vendors/Vendors.h"

using namespace Engine;

namespace {

constexpr int64_t SECONDS_PER_DAY = 86'400;
constexpr int64_t LAST_RETENTION_DAY = 7;

void SendToAdjust(std::string_view name, const AnalyticsParameters& parameters) {
    const std::string token = AdjustTokens::Of(name);
    // An event without a token is not meant for Adjust and is skipped silently.
    if (token.empty()) return;
    AdjustClient::CallbackParameters texts;
    for (const auto& [key, value] : parameters) {
        texts.Set(key, ToString(value));
    }
    Vendors::Adjust()->TrackEvent(token, texts);
}

}  // namespace

void AnalyticsManager::Startup() {
    Log::Info("AnalyticsManager starting...");
    ThinkingData::Initialize();
    CalvraAnalytics::Initialize();
    // Needs ThinkingData started, as the retention event and the login properties go to it.
    TrackUserLaunchTime();
    _status = ManagerStatus::Started;
}

void AnalyticsManager::LogEvent(std::string_view name, const AnalyticsParameters& parameters) {
    Log::Info("LogEvent:{}", name);
    try {
        Managers::Firebase()->LogEvent(name, parameters);
        SendToAdjust(name, parameters);
        ThinkingData::LogEvent(name, parameters);
        if (name.starts_with("Game")) CalvraAnalytics::LogEvent(name, parameters);
    } catch (...) {  // NOLINT(bugprone-empty-catch)
        // Analytics must never get in the way of play.
    }
}

void AnalyticsManager::SetUserProperty(std::string_view key, int value) {
    Managers::Firebase()->SetUserProperty(key, value);
    ThinkingData::SetUserProperty(key, value);
}

void AnalyticsManager::SetUserProperty(std::string_view key, const std::string& value) {
    Managers::Firebase()->SetUserProperty(key, value);
    ThinkingData::SetUserProperty(key, value);
}

void AnalyticsManager::SetUserProperty(std::string_view key, double value) {
    Managers::Firebase()->SetUserProperty(key, value);
    ThinkingData::SetUserProperty(key, value);
}

void AnalyticsManager::TrackUserLaunchTime() {
    UserDataManager& player = *Managers::UserData();
    const auto now = static_cast<int>(TimeUtils::GetUnixTimestamp());
    if (player.FirstLaunchTime() == 0) {
        player.SetFirstLaunchTime(now);
        player.SetInstallVersion(Device::Info().appVersion);
    }
    // On the very first launch both times are equal, which gives 0 seconds and so no retention
    // event.
    TrackRetention(int64_t{now} - player.FirstLaunchTime());
    // Must come before the next line, which replaces the previous launch time that the login count
    // depends on.
    TrackLoginDay(player.LastLaunchTime());
    player.SetLastLaunchTime(now);
}

void AnalyticsManager::TrackRetention(int64_t secondsSinceFirstLaunch) {
    // Whole periods of 24 hours since the first launch, not calendar days: 172,805 seconds give
    // 172,805 / 86,400 = 2 and the event "Day_2_retention". The stored day keeps further launches
    // in the same period from reporting it again.
    const int64_t day = secondsSinceFirstLaunch / SECONDS_PER_DAY;
    if (day < 1 || day > LAST_RETENTION_DAY || day == Managers::UserData()->LastRetentionDay()) return;
    LogEvent(fmt::format("Day_{0}_retention", day));
    Managers::UserData()->SetLastRetentionDay(static_cast<int>(day));
}

void AnalyticsManager::TrackLoginDay(int64_t lastLaunchTime) {
    // A further launch on the same calendar day changes nothing.
    if (TimeUtils::IsToday(lastLaunchTime)) return;
    UserDataManager& player = *Managers::UserData();
    player.SetLoginDays(player.LoginDays() + 1);
    if (TimeUtils::IsYesterday(lastLaunchTime)) {
        // With a streak and a record of 3, a launch on the next day makes both 4; a record of 9
        // would stay 9.
        player.SetStreakLoginDays(player.StreakLoginDays() + 1);
        player.SetMaxStreakLoginDays(std::max(player.MaxStreakLoginDays(), player.StreakLoginDays()));
    } else {
        // A single day is no streak, and leaves the record alone.
        player.SetStreakLoginDays(1);
    }
    SetUserProperty(AnalyticsUserProperties::LOGIN_DAYS, player.LoginDays());
    SetUserProperty(AnalyticsUserProperties::STREAK_LOGIN_DAYS, player.StreakLoginDays());
    SetUserProperty(AnalyticsUserProperties::MAX_STREAK_LOGIN_DAYS, player.MaxStreakLoginDays());
}
