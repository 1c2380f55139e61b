/*
 * Forwards events through the upcall table, so nothing happens until `logEvent` is filled in.
 */
#include "shell/analytics/Analytics.h"

#include "shell/Upcalls.h"

void Analytics::LogEvent(std::string_view name, const AnalyticsParameters& parameters) {
    Upcalls::Get().logEvent(name, parameters);
}
