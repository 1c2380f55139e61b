/*
 * Passes analytics calls on to the journal, and gives its asynchronous answers through callbacks
 * on the worker pool. CheckAndFixDependencies has to come first on a new installation, as it makes
 * the instance id that GetAnalyticsInstanceId reads.
 */
#include "vendors/local/LocalFirebase.h"

#include "engine/core/Guid.h"
#include "engine/core/WorkerPool.h"
#include "engine/storage/Preferences.h"
#include "vendors/local/JournalLines.h"

using namespace Engine;

namespace {
constexpr std::string_view INSTANCE_ID_KEY = "firebase_instance_id";
}

LocalFirebase::LocalFirebase(const std::filesystem::path& folder, LocalRemoteConfig::Values remoteValues)
    : _journal(folder / "firebase.jsonl"),
      _remoteConfig(std::make_shared<LocalRemoteConfig>(folder / "remote_config.json", std::move(remoteValues))) {}

void LocalFirebase::CheckAndFixDependencies(std::function<void(DependencyStatus)> onDone) {
    // Made now, it is saved together with the rest of the first launch.
    if (!Preferences::Has(INSTANCE_ID_KEY)) Preferences::SetString(INSTANCE_ID_KEY, NewGuid());
    WorkerPool::Run([remoteConfig = _remoteConfig, onDone = std::move(onDone)] {
        // Restored before the callback, so that the values of the last launch can be read as soon
        // as the caller hears of it. The task shares the configuration, which may thus outlive
        // this object.
        remoteConfig->Restore();
        onDone(DependencyStatus::Available);
    });
}

void LocalFirebase::LogEvent(std::string_view name, const Parameters& parameters) {
    _journal.Append(JournalLines::Event(name, parameters));
}

void LocalFirebase::SetUserProperty(std::string_view name, std::string_view value) {
    _journal.Append(JournalLines::UserProperty(name, value));
}

void LocalFirebase::GetAnalyticsInstanceId(TextCallback onDone) {
    // The preference is read on the calling thread, and only the callback runs on the worker.
    WorkerPool::Run([id = Preferences::GetString(INSTANCE_ID_KEY), onDone = std::move(onDone)] { onDone(id); });
}

void LocalFirebase::StartMessaging(TextCallback onToken, TextCallback /*onMessageFrom*/) {
    // Each call makes a new token, which is not kept.
    WorkerPool::Run([onToken = std::move(onToken)] { onToken(NewGuid()); });
}
