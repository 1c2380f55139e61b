#pragma once

#include <memory>

class AdjustClient;
class FirebaseClient;
class PluginHost;
class ThinkingDataClient;

/// The libraries of other companies, as far as the game sees them. The application installs one of each before the
/// first scene loads. Main thread only.
namespace Vendors {

struct Clients {
    std::shared_ptr<PluginHost> plugins;
    std::shared_ptr<FirebaseClient> firebase;
    std::shared_ptr<AdjustClient> adjust;
    std::shared_ptr<ThinkingDataClient> thinkingData;
};

/// Lets go of those installed before.
void Install(Clients clients);

// Each throws `std::logic_error` when none is installed.
std::shared_ptr<PluginHost> Plugins();
std::shared_ptr<FirebaseClient> Firebase();
std::shared_ptr<AdjustClient> Adjust();
std::shared_ptr<ThinkingDataClient> ThinkingData();

}  // namespace Vendors
