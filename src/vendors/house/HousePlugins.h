#pragma once

#include <map>

#include "vendors/PluginHost.h"

/// Stands in for the phone's plugins: the ad plugin with its token builder, and the publisher's three classes.
/// The app-open plugin only asks its question, whenever the game comes back from the background, and logs the answer.
class HousePlugins final : public PluginHost {
public:
    struct Options {
        bool hasAdPlugin = true;
        /// Whether loads succeed.
        bool hasFill = true;
    };

    explicit HousePlugins(Options options);

    PluginHandle FindClass(std::string_view name) override;
    PluginHandle CreateObject(std::string_view className) override;
    PluginHandle CurrentActivity() override { return _activity; }

private:
    std::map<std::string_view, PluginHandle> _classes;
    PluginHandle _activity;
};
