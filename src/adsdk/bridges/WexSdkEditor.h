#pragma once

#include "adsdk/bridges/WexSdkBase.h"

namespace WexSdk::Scripts::Bridges {

/// The bridge without a plugin: questions get fixed answers, nothing is ever ready, and no message ever comes.
class WexSdkEditor : public WexSdkBase<WexSdkEditor> {
private:
    friend WexSdkBase;
    friend class WexSdkAndroid;

    static const PluginHandle& Plugin();
    static PluginHandle NewTokenBuilder() { return Plugin(); }
    static bool StandsBehind(const PluginHandle& plugin);
};

}  // namespace WexSdk::Scripts::Bridges
