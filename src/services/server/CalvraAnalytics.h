#pragma once

#include <string_view>

#include "shell/analytics/AnalyticsParameters.h"

/// The door to the publisher's own event collector on the game server. `CalvraAnalyticsImpl` does the work.
namespace CalvraAnalytics {

/// Takes up the events that earlier launches left, and sends them if it can.
void Initialize();
/// An event that comes before `Initialize` is dropped.
void LogEvent(std::string_view name, const AnalyticsParameters& parameters);

}  // namespace CalvraAnalytics
