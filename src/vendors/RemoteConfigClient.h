#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "vendors/RemoteValue.h"

/// Values that can be changed from afar, over defaults that ship with the game. Safe on any thread; what it calls back
/// runs on a task thread.
class RemoteConfigClient {
public:
    struct Settings {
        int64_t fetchTimeoutMilliseconds = 0;
        int64_t minimumFetchIntervalMilliseconds = 0;
    };

    virtual ~RemoteConfigClient() = default;

    virtual void SetDefaults(const RemoteValues& defaults) = 0;
    virtual Settings GetSettings() const = 0;
    virtual void SetSettings(const Settings& settings, std::function<void()> onDone) = 0;
    /// Calls back whether or not the fetch succeeds.
    virtual void FetchAndActivate(std::function<void()> onDone) = 0;
    /// The activated value, else the default, else the empty text.
    virtual std::string GetValue(std::string_view key) const = 0;
};
