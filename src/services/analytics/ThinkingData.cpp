/*
 * Passes events and user properties on to the ThinkingData client, and starts it for the first
 * configured project. The project list is state of this module, so it has to be set before
 * `Initialize` reads the app id from it.
 */
#include "services/analytics/ThinkingData.h"

#include "vendors/Vendors.h"

namespace ThinkingData {
namespace {

using Client = ThinkingDataClient;

std::vector<Client::Project> s_projects;

}  // namespace

void SetProjects(std::vector<Client::Project> projects) {
    s_projects = std::move(projects);
}

void Initialize() {
    const std::shared_ptr<Client> client = Vendors::ThinkingData();
    client->EnableLog(false);
    client->Start({GetAppId(), Client::Mode::Normal});
    client->EnableAutoTrack(Client::APP_START | Client::APP_END | Client::APP_INSTALL);
}

std::string GetAppId() {
    return s_projects.empty() ? std::string() : s_projects.front().appId;
}

std::string GetDistinctId() {
    return Vendors::ThinkingData()->DistinctId();
}

void LogEvent(std::string_view eventName, const AnalyticsParameters& properties) {
    Vendors::ThinkingData()->Track(eventName, properties);
}

void SetUserProperty(std::string_view key, AnalyticsValue value) {
    // One set with a single entry serves both calls, so the profile and the later events get the
    // same value.
    const AnalyticsParameters property{{std::string(key), std::move(value)}};
    Vendors::ThinkingData()->UserSet(property);
    Vendors::ThinkingData()->SetSuperProperties(property);
}

}  // namespace ThinkingData
