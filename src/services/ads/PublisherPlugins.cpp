/*
 * Forwards the game's few calls for the publisher to plugin classes that are looked up by name at
 * the moment of the call, all through one helper, so a missing class fails the same way for each
 * of them.
 */
#include "services/ads/PublisherPlugins.h"

#include <stdexcept>

#include "vendors/PluginHost.h"
#include "vendors/Vendors.h"

namespace {

void CallStatic(std::string_view className, std::string_view method, const PluginArguments& arguments) {
    const PluginHandle plugin = Vendors::Plugins()->FindClass(className);
    // Stops here with the class name in the message; going on would call through an empty handle.
    if (!plugin) throw std::runtime_error("there is no plugin class " + std::string(className));
    plugin->Call(method, arguments);
}

}  // namespace

void OpenAd::InitOpenAdPlugin(const std::string& admobId, const std::string& maxId) {
    CallStatic(PluginClasses::OPEN_AD, "initialize", {Vendors::Plugins()->CurrentActivity(), admobId, maxId});
}

void TAPlugin::Initialize(const std::string& appId) {
    CallStatic(PluginClasses::TA_PLUGIN, "initialize", {Vendors::Plugins()->CurrentActivity(), appId});
}

void CallBridge::SendIntResult(int value) {
    CallStatic(PluginClasses::CALL_BRIDGE, "setIntResult", {value});
}
