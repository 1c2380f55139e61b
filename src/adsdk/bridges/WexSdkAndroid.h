#pragma once

#include "adsdk/bridges/WexSdkBase.h"

namespace WexSdk::Scripts::Bridges {

/// The game's only door to the ad plugin. In a build without one, it leads to `WexSdkEditor`.
class WexSdkAndroid : public WexSdkBase<WexSdkAndroid> {
public:
    /// Finds the plugin and makes its receiver, as the first operation would. That must happen on the main thread.
    static void Bind() { Plugin(); }
    /// Lets go of the plugin, so that the next operation finds the one installed then. Main thread only, while no
    /// other thread calls.
    static void Unbind();

private:
    friend WexSdkBase;

    static const PluginHandle& Plugin();
    static PluginHandle NewTokenBuilder();
};

}  // namespace WexSdk::Scripts::Bridges

/// Another name for the bridge, outside its namespace.
class WexAdSdk : public WexSdk::Scripts::Bridges::WexSdkAndroid {};
