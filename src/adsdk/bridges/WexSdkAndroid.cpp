#include "adsdk/bridges/WexSdkAndroid.h"

#include "adsdk/bridges/WexSdkEditor.h"
#include "vendors/Vendors.h"

namespace WexSdk::Scripts::Bridges {
namespace {

/// Set by the first operation, on the main thread, and only read after that until Unbind.
PluginHandle s_plugin;

}  // namespace

const PluginHandle& WexSdkAndroid::Plugin() {
    if (s_plugin) return s_plugin;
    PluginHandle plugin = Vendors::Plugins()->FindClass(PluginClasses::ADS);
    if (plugin) {
        InitCallbacks();
    } else {
        plugin = WexSdkEditor::Plugin();
    }
    return s_plugin = std::move(plugin);
}

void WexSdkAndroid::Unbind() {
    s_plugin.reset();
}

PluginHandle WexSdkAndroid::NewTokenBuilder() {
    if (WexSdkEditor::StandsBehind(Plugin())) return WexSdkEditor::NewTokenBuilder();
    return Vendors::Plugins()->CreateObject(PluginClasses::ADJUST_TOKENS_BUILDER);
}

}  // namespace WexSdk::Scripts::Bridges
