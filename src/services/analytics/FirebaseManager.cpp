#include "services/analytics/FirebaseManager.h"

// PENDING(ads): the bodies.
FirebaseManager::FirebaseManager() = default;
FirebaseManager::~FirebaseManager() = default;
void FirebaseManager::Startup() {
    _status = ManagerStatus::Started;
}
std::optional<std::string> FirebaseManager::GetStringRemoteConfig(std::string_view /*key*/) const {
    return {};
}
