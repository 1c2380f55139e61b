#pragma once

#include <string_view>

#include "shell/analytics/AnalyticsParameters.h"

namespace Analytics {

/// Hands an event to the analytics manager, for code that cannot or need not include it.
void LogEvent(std::string_view name, const AnalyticsParameters& parameters = {});

}  // namespace Analytics
