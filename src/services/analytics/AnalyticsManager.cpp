#include "services/analytics/AnalyticsManager.h"

// PENDING(ads): the bodies.
void AnalyticsManager::Startup() {
    _status = ManagerStatus::Started;
}
void AnalyticsManager::LogEvent(std::string_view /*name*/, const AnalyticsParameters& /*parameters*/) {}
