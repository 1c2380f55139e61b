#include "adsdk/bridges/WexSdkAndroid.h"

#include "adsdk/bridges/WexSdkEditor.h"
#include "vendors/Vendors.h"

namespace WexSdk::Scripts::Bridges {

const PluginHandle& WexSdkAndroid::Plugin() {
    static const PluginHandle AndroidPlugin = [] {
        PluginHandle plugin = Vendors::Plugins()->FindClass(PluginClasses::ADS);
        if (!plugin) return WexSdkEditor::Plugin();
        InitCallbacks();
        return plugin;
    }();
    return AndroidPlugin;
}

PluginHandle WexSdkAndroid::NewTokenBuilder() {
    if (WexSdkEditor::StandsBehind(Plugin())) return WexSdkEditor::NewTokenBuilder();
    return Vendors::Plugins()->CreateObject(PluginClasses::ADJUST_TOKENS_BUILDER);
}

}  // namespace WexSdk::Scripts::Bridges
