#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "vendors/ThinkingDataClient.h"

/// The game's side of ThinkingData.
namespace ThinkingData {

/// Before the start-up. Only the first project is used.
void SetProjects(std::vector<ThinkingDataClient::Project> projects);
/// Starts the client, with its automatic events for install, start and end.
void Initialize();

/// Empty without a project.
std::string GetAppId();
std::string GetDistinctId();

void LogEvent(std::string_view eventName, const AnalyticsParameters& properties);
/// Sets it on the player's profile, and on every later event.
void SetUserProperty(std::string_view key, AnalyticsValue value);

}  // namespace ThinkingData
