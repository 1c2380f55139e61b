#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "framework/bases/ConcurrentEvent.h"
#include "services/analytics/DoublePrecision.h"
#include "shell/IGameManager.h"
#include "shell/analytics/AnalyticsParameters.h"

class FirebaseClient;
class RemoteConfigClient;

/// Brings up Firebase and stands between it and the game: it holds events and user properties back until Firebase is
/// ready, fetches the remote configuration and answers for its values.
///
/// It reports Started at once; `isReady` is another matter, and may never come true.
class FirebaseManager : public Engine::Component, public IGameManager {
public:
    FirebaseManager();
    ~FirebaseManager() override;

    ManagerStatus status() const override { return _status; }
    void Startup() override;

    bool isReady() const { return _isReady; }
    /// Whether the remote values can be read, which is so within a frame of `isReady`.
    bool HasRemoteConfig() const { return _remoteConfig != nullptr; }
    std::optional<std::string> AnalyticsInstanceId() const;

    /// Parameters that are neither texts nor signed numbers are left out.
    void LogEvent(std::string_view name, const AnalyticsParameters& parameters);
    void SetUserProperty(std::string_view name, std::string value);
    void SetUserProperty(std::string_view name, int value);
    void SetUserProperty(std::string_view name, double value);
    void AddDoublePropertyPrecision(std::string_view name, int decimals, std::vector<Precision<double>> precisions);

    // Safe on any thread. They answer 0, none or false before Firebase is ready, and for a value of another kind.
    double GetDoubleRemoteConfig(std::string_view key) const;
    int GetIntRemoteConfig(std::string_view key) const;
    std::optional<std::string> GetStringRemoteConfig(std::string_view key) const;
    bool GetBooleanRemoteConfig(std::string_view key) const;

    /// Raised on a task thread when the fetch has ended, well or not.
    ConcurrentEvent<const FirebaseManager&> RemoteConfigFetched;

private:
    struct PendingEvent {
        std::string name;
        AnalyticsParameters parameters;
    };
    struct Lifeline;

    /// Wraps work for a task thread, so that it is dropped once this manager is gone.
    template <class Work>
    auto Continuation(Work work);

    void PerformAfterReady();
    void FetchRemoteConfigs();
    void LogPendingEvents();
    void SendEvent(std::string_view name, const AnalyticsParameters& parameters) const;
    Engine::Sequence SetupFirebaseMessaging();
    void ExchangeInstanceIds();
    Engine::Sequence SetUserPropertyWhenReady(std::string name, std::string value);

    std::shared_ptr<FirebaseClient> _client;
    std::atomic<RemoteConfigClient*> _remoteConfig = nullptr;
    std::vector<PendingEvent> _pendingEvents;
    std::map<std::string, DoublePrecision, std::less<>> doublePrecisions;
    DoublePrecision defaultDoublePrecision;
    ManagerStatus _status = ManagerStatus::Shutdown;
    std::atomic<bool> _isReady = false;
    mutable std::mutex _instanceIdMutex;
    std::optional<std::string> _analyticsInstanceId;
    std::shared_ptr<Lifeline> _lifeline;
};
