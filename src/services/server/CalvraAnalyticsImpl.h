#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "services/server/StatsEventPack.h"
#include "shell/analytics/AnalyticsParameters.h"

/// Gathers events and posts them in batches, one batch at a time.
///
/// An event is on disk from the moment it is logged until the server has accepted it: first in the cache file, which
/// is renamed when its batch sets off. A batch that fails goes again, before any other, with the next event or launch.
class CalvraAnalyticsImpl : public Engine::Entity {
public:
    static constexpr std::string_view CACHE_FILE_NAME = "calvra_events.bytes";
    static constexpr std::string_view REPORTING_FILE_NAME = "calvra_events_reporting.bytes";

    /// Loads both files, taking an unreadable one for missing, and sends what is due.
    CalvraAnalyticsImpl();

    void LogEvent(std::string_view name, const AnalyticsParameters& parameters);

private:
    /// While the disk has no more than the saves may need, events are dropped, as they are when the cache is full.
    bool LeavesSavesRoom(const StatsEvent& event);
    void reportToServerIfNeed();
    /// Makes the cache the batch in flight. False, with nothing changed, if the disk refuses.
    bool TakeBatch();
    void OnReported(bool ok, const std::string& reply);

    StatsEventPack _cachedEvents;
    std::optional<StatsEventPack> _reportingEvents;
    bool _reporting = false;
    bool _isHoldingBack = false;
};
