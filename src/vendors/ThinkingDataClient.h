#pragma once

#include <string>
#include <string_view>

#include "shell/analytics/AnalyticsParameters.h"

/// What the game uses of ThinkingData. Main thread only.
class ThinkingDataClient {
public:
    enum class Mode { Normal, Debug };
    enum AutoTrack { APP_START = 1, APP_END = 2, APP_INSTALL = 32 };

    struct Project {
        std::string appId;
        Mode mode = Mode::Normal;
    };

    virtual ~ThinkingDataClient() = default;

    virtual void EnableLog(bool isEnabled) = 0;
    virtual void Start(const Project& project) = 0;
    /// A sum of AutoTrack flags: the events that the client is to raise by itself.
    virtual void EnableAutoTrack(int events) = 0;

    virtual void Track(std::string_view name, const AnalyticsParameters& properties) = 0;
    virtual void UserSet(const AnalyticsParameters& properties) = 0;
    /// Adds to the properties that ride on every later event.
    virtual void SetSuperProperties(const AnalyticsParameters& properties) = 0;
    /// The same at every launch of this installation.
    virtual std::string DistinctId() = 0;
};
