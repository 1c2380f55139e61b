/*
 * Answers the game's plugin lookups with objects in this process. The constructor makes one shared
 * object per class name, which FindClass hands out again at each call, while CreateObject makes a
 * new one for each builder. Once initialized, the app-open plugin follows the background signal
 * and posts its question to the scene.
 */
#include "vendors/house/HousePlugins.h"

#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "vendors/house/HouseAdPlugin.h"

using namespace Engine;

namespace {

/// Takes any call, and answers with itself as a builder does.
class InertObject final : public PluginObject, public std::enable_shared_from_this<InertObject> {
    PluginValue Call(std::string_view /*method*/, const PluginArguments& /*arguments*/) override {
        // shared_from_this needs an owning shared_ptr, so these objects have to be made with
        // make_shared. A chain of builder calls then stays on one object.
        return shared_from_this();
    }
};

class OpenAdPlugin final : public PluginObject, public Entity {
    PluginValue Call(std::string_view method, const PluginArguments& /*arguments*/) override {
        // The exchange lets only the first "initialize" connect to the signal.
        if (method == "initialize" && !std::exchange(_isStarted, true)) {
            Runtime::OnBackground().Connect(this, &OpenAdPlugin::OnBackground);
        }
        return {};
    }

    void OnBackground(bool isInBackground) {
        const bool wasInBackground = std::exchange(_isInBackground, isInBackground);
        // Only a change from true to false posts. A first report of false finds the flag already
        // false and does nothing.
        if (wasInBackground && !isInBackground) Scene::PostMessage("AdManager", "CheckOpenAdRestriction", {});
    }

    bool _isStarted = false;
    bool _isInBackground = false;
};

class CallBridgePlugin final : public PluginObject {
    PluginValue Call(std::string_view method, const PluginArguments& arguments) override {
        if (method == "setIntResult") Log::Info("App-open restriction: {}", std::get<int>(arguments.at(0)));
        return {};
    }
};

}  // namespace

HousePlugins::HousePlugins(Options options)
    : _classes{{PluginClasses::OPEN_AD, std::make_shared<OpenAdPlugin>()},
               {PluginClasses::TA_PLUGIN, std::make_shared<InertObject>()},
               {PluginClasses::CALL_BRIDGE, std::make_shared<CallBridgePlugin>()}},
      _activity(std::make_shared<InertObject>()) {
    if (options.hasAdPlugin) {
        _classes[PluginClasses::ADS] = std::make_shared<HouseAdPlugin>(options.hasFill, Device::Info().region);
    }
}

PluginHandle HousePlugins::FindClass(std::string_view name) {
    const auto found = _classes.find(name);
    // An unknown name gives null here, where CreateObject throws. Without the ad plugin, ADS is
    // such a name.
    return found != _classes.end() ? found->second : nullptr;
}

PluginHandle HousePlugins::CreateObject(std::string_view className) {
    if (className != PluginClasses::ADJUST_TOKENS_BUILDER) {
        throw std::invalid_argument(fmt::format("there is no plugin class {}", className));
    }
    return std::make_shared<InertObject>();
}
