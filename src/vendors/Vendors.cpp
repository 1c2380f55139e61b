/*
 * Keeps the installed clients in one static set and hands out shared pointers to them.
 */
#include "vendors/Vendors.h"

#include <stdexcept>
#include <string>

namespace Vendors {
namespace {

Clients s_clients;

template <class Client>
std::shared_ptr<Client> Installed(const std::shared_ptr<Client>& client, const char* name) {
    if (!client) throw std::logic_error(std::string(name) + " is not installed");
    // The caller's copy keeps the client alive even if Install replaces it meanwhile.
    return client;
}

}  // namespace

void Install(Clients clients) {
    // Replaces the whole set: a client left null here counts as not installed, even if it was
    // before.
    s_clients = std::move(clients);
}

std::shared_ptr<PluginHost> Plugins() {
    return Installed(s_clients.plugins, "the plugin host");
}

std::shared_ptr<FirebaseClient> Firebase() {
    return Installed(s_clients.firebase, "Firebase");
}

std::shared_ptr<AdjustClient> Adjust() {
    return Installed(s_clients.adjust, "Adjust");
}

std::shared_ptr<ThinkingDataClient> ThinkingData() {
    return Installed(s_clients.thinkingData, "ThinkingData");
}

}  // namespace Vendors
