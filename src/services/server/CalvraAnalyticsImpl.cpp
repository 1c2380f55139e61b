/*
 * Moves events through two stages, each held in memory and in a file. `LogEvent` adds to the cache
 * and rewrites its file; `reportToServerIfNeed` turns a cache of at least five events into the
 * batch in flight and posts it; `OnReported` drops that batch once the request has succeeded.
 * Meanwhile new events gather in the cache, up to its limit.
 */
#include "services/server/CalvraAnalyticsImpl.h"

#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/storage/DiskSpace.h"
#include "engine/storage/SaveFiles.h"
#include "framework/utils/IoUtils.h"
#include "framework/utils/TimeUtils.h"
#include "services/server/AccountManager.h"
#include "services/server/NetworkManager.h"
#include "shell/Managers.h"
#include "shell/analytics/AnalyticsJson.h"

using namespace Engine;

namespace {

using Json = nlohmann::ordered_json;

// The size is tested before an event is added, so the cache grows to 101 events and the next one
// is refused.
constexpr size_t MAX_CACHED_EVENTS = 101;
constexpr size_t MIN_BATCH_EVENTS = 5;

Json ToJson(const AnalyticsParameters& parameters) {
    Json object = AnalyticsJson::ToObject(parameters);
    return object.empty() ? Json() : object;
}

std::optional<StatsEventPack> LoadPack(std::string_view file) {
    try {
        return IoUtils::ReadJsonFile<StatsEventPack>(file);
    } catch (const std::exception& error) {
        Log::Warning("Cannot read {}: {}", file, error.what());
        return std::nullopt;
    }
}

}  // namespace

CalvraAnalyticsImpl::CalvraAnalyticsImpl()
    : _cachedEvents(LoadPack(CACHE_FILE_NAME).value_or(StatsEventPack())),
      _reportingEvents(LoadPack(REPORTING_FILE_NAME)) {
    SaveFiles::MarkExpendable(CACHE_FILE_NAME);
    SaveFiles::MarkExpendable(REPORTING_FILE_NAME);
    reportToServerIfNeed();
}

void CalvraAnalyticsImpl::LogEvent(std::string_view name, const AnalyticsParameters& parameters) {
    if (_cachedEvents.events.size() >= MAX_CACHED_EVENTS) {
        Log::Info("Too many events cached, ignore");
    } else if (StatsEvent event{Device::Info().appVersion, TimeUtils::GetUnixTimestamp(), std::string(name),
                                ToJson(parameters)};
               LeavesSavesRoom(event)) {
        // The id comes with the first event and stays with the pack when it becomes the batch, so
        // a repeated post in the same launch carries the same one.
        if (!_cachedEvents.uuid) _cachedEvents.uuid = NewGuid();
        _cachedEvents.events.push_back(std::move(event));
        IoUtils::WriteJsonFile(CACHE_FILE_NAME, _cachedEvents);
    }
    // Also after a refusal: nothing but sending makes room in a full cache.
    reportToServerIfNeed();
}

bool CalvraAnalyticsImpl::LeavesSavesRoom(const StatsEvent& event) {
    const size_t bytes = Json(event).dump().size();
    const bool isHoldingBack =
        !DiskSpace::HasRoomBesideSaves(IoUtils::PersistentDataPathCombine(CACHE_FILE_NAME), bytes);
    // The exchange tells whether the state has changed, so a nearly full disk is logged once and
    // not for each event.
    if (std::exchange(_isHoldingBack, isHoldingBack) != isHoldingBack) {
        if (isHoldingBack) {
            Log::Warning("The disk is nearly full: no events are kept, to leave the saves room");
        } else {
            Log::Info("Events are kept again");
        }
    }
    return !isHoldingBack;
}

void CalvraAnalyticsImpl::reportToServerIfNeed() {
    if (!AccountManager::IsRegistered() || _reporting) return;
    // A batch left over from a failure goes whatever its size. Without one, four cached events
    // wait, and the fifth makes `TakeBatch` run.
    if (!_reportingEvents && (_cachedEvents.events.size() < MIN_BATCH_EVENTS || !TakeBatch())) return;

    _reportingEvents->clientTimestamp = TimeUtils::GetUnixTimestamp();
    Managers::Network()->POST("event", *_reportingEvents, this,
                              std::bind_front(&CalvraAnalyticsImpl::OnReported, this));
    // Set after the call, which relies on the reply not arriving inside `POST`: `SendRequest` lets
    // at least one frame pass first.
    _reporting = true;
}

bool CalvraAnalyticsImpl::TakeBatch() {
    try {
        // The file moves before the packs do, so a failure here leaves nothing to undo.
        IoUtils::MoveFile(CACHE_FILE_NAME, REPORTING_FILE_NAME);
    } catch (const std::system_error& error) {
        Log::Warning("The events have to wait: {}", error.what());
        return false;
    }
    _reportingEvents = std::exchange(_cachedEvents, {});
    return true;
}

void CalvraAnalyticsImpl::OnReported(bool ok, const std::string& reply) {
    Log::Info("report event => {}", NetworkManager::WithoutToken(reply));
    // Cleared after a failure too, or no later event could start another attempt.
    _reporting = false;
    if (!ok) return;
    _reportingEvents.reset();
    IoUtils::DeleteFile(REPORTING_FILE_NAME);
}
