/*
 * Keeps one collector for the whole process and forwards events to it. Calling `Initialize` again
 * replaces it with a new one that reads its files from disk afresh.
 */
#include "services/server/CalvraAnalytics.h"

#include <memory>

#include "engine/core/Log.h"
#include "services/server/CalvraAnalyticsImpl.h"

namespace CalvraAnalytics {
namespace {

std::unique_ptr<CalvraAnalyticsImpl> s_instance;

}  // namespace

void Initialize() {
    s_instance = std::make_unique<CalvraAnalyticsImpl>();
}

void LogEvent(std::string_view name, const AnalyticsParameters& parameters) {
    if (s_instance) {
        s_instance->LogEvent(name, parameters);
    } else {
        Engine::Log::Warning("CalvraAnalytics not initialized");
    }
}

}  // namespace CalvraAnalytics
