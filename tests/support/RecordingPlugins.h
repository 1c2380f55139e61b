#pragma once

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "adsdk/bridges/WexSdkCallbacks.h"
#include "adsdk/data/AdConfig.h"
#include "vendors/PluginHost.h"

/// Every plugin class and object at once. It writes each call down as "method(a, b)", except the ad plugin's questions,
/// which it answers from its fields. The units are "banner", "inter" and "rv", and on Admob the same with a "2".
class RecordingPlugins final : public PluginHost,
                               public PluginObject,
                               public std::enable_shared_from_this<RecordingPlugins> {
public:
    RecordingPlugins() {
        WexSdk::Scripts::Data::AdConfig::Configure("key", {{"banner", "inter", "rv"}, {"banner2", "inter2", "rv2"}},
                                                   {});
    }

    PluginHandle FindClass(std::string_view name) override {
        return hasAdPlugin || name != PluginClasses::ADS ? shared_from_this() : nullptr;
    }
    PluginHandle CreateObject(std::string_view className) override {
        return std::get<PluginHandle>(Call("new", {std::string(className)}));
    }
    PluginHandle CurrentActivity() override { return shared_from_this(); }

    PluginValue Call(std::string_view method, const PluginArguments& arguments) override {
        if (method == "getPlatform") return platform;
        if (method == "shouldShowConsentDialog") return needsConsent;
        if (method.ends_with("Ready")) return readyUnits.contains(std::get<std::string>(arguments.at(0)));

        std::vector<std::string> texts;
        for (const PluginValue& argument : arguments) {
            texts.push_back(std::visit(TextForm(), argument));
        }
        const std::scoped_lock lock(_mutex);
        _calls.push_back(fmt::format("{}({})", method, fmt::join(texts, ", ")));
        return shared_from_this();
    }

    /// Those since the last time.
    std::vector<std::string> TakeCalls() {
        const std::scoped_lock lock(_mutex);
        return std::exchange(_calls, {});
    }

    /// Hands the receiver the message "On<what>Callback", with every key that any message needs.
    static void Report(const std::string& what, const std::string& id = {}) {
        const nlohmann::json message{{"type", "On" + what + "Callback"},
                                     {"ad_id", id},
                                     {"error", "oops"},
                                     {"reward_label", "gold"},
                                     {"reward_amount", 5}};
        WexSdk::Scripts::Bridges::WexSdkCallbacks::Instance()->OnWexCallback(message.dump());
    }

    bool hasAdPlugin = true;
    bool needsConsent = false;
    int platform = 0;
    std::set<std::string> readyUnits;

private:
    struct TextForm {
        std::string operator()(std::monostate /*null*/) const { return "null"; }
        std::string operator()(const PluginHandle& /*object*/) const { return "object"; }
        std::string operator()(double number) const { return fmt::format("{:.2f}", number); }
        std::string operator()(const auto& plain) const { return fmt::to_string(plain); }
    };

    std::mutex _mutex;
    std::vector<std::string> _calls;
};
