#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class PluginObject;

/// Dropping the last copy releases what it stands for.
using PluginHandle = std::shared_ptr<PluginObject>;
/// An argument or a result. The first alternative is a null, and the result of a method that has none.
using PluginValue = std::variant<std::monostate, bool, int, double, std::string, PluginHandle>;
using PluginArguments = std::vector<PluginValue>;

/// A class or an object of the phone's own runtime, whose methods are called by name. Those of a class are its static
/// ones. Whatever the method throws passes to the caller.
class PluginObject {
public:
    virtual ~PluginObject() = default;

    virtual PluginValue Call(std::string_view method, const PluginArguments& arguments) = 0;
};

/// The way to the plugins. They answer later, if at all, through `Engine::Scene::PostMessage`.
class PluginHost {
public:
    virtual ~PluginHost() = default;

    /// Null when the build lacks that class.
    virtual PluginHandle FindClass(std::string_view name) = 0;
    /// Throws when the build lacks that class.
    virtual PluginHandle CreateObject(std::string_view className) = 0;
    virtual PluginHandle CurrentActivity() = 0;
};

namespace PluginClasses {

inline constexpr std::string_view ADS = "com.adsdk.android.ads.WexAdPlugin";
inline constexpr std::string_view ADJUST_TOKENS_BUILDER = "com.adsdk.android.ads.WexAdjustTokens$Builder";
inline constexpr std::string_view OPEN_AD = "com.calvra.ad.OpenAd";
inline constexpr std::string_view TA_PLUGIN = "com.calvra.ad.TAPlugin";
inline constexpr std::string_view CALL_BRIDGE = "com.calvra.utils.CallBridge";

}  // namespace PluginClasses
