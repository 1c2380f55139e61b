/*
 * Starts Firebase and feeds it once it is usable. Start-up launches the dependency check; its
 * callback sets the ready flag and posts the follow-up work to the main thread, where the remote
 * configuration is fetched, waiting events are sent and ids are exchanged with ThinkingData. Until
 * then events queue up in a list, while each user property waits in a polling sequence of its own.
 * Callbacks that touch the manager are wrapped by `Continuation`, which shares a mutex and a flag
 * with the destructor.
 */
#include "services/analytics/FirebaseManager.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/ParseNumber.h"
#include "framework/utils/LogUtils.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/RemoteConfigKeys.h"
#include "services/analytics/ThinkingData.h"
#include "vendors/FirebaseClient.h"
#include "vendors/RemoteConfigClient.h"
#include "vendors/Vendors.h"

using namespace Engine;

namespace {

constexpr int64_t MINIMUM_FETCH_INTERVAL_MILLISECONDS = 3'600'000;
constexpr double PROPERTY_POLL_SECONDS = 0.5;
constexpr Precision<double> TENTHS{0, 0.1};
constexpr Precision<double> UNITS_FROM_TWENTY{20, 1};
constexpr std::array<std::string_view, 4> TRUE_WORDS{"1", "true", "yes", "on"};

/// Zero unless the whole text is a number of that kind.
template <class Number>
Number Parse(const std::string& text) {
    return Engine::ParseNumber<Number>(text).value_or(0);
}

// A value holds one kind at a time, so at most one of the tests fits. The smaller kinds are
// widened: int32 to int64, float to double.
FirebaseClient::Parameters Convert(const AnalyticsParameters& parameters) {
    FirebaseClient::Parameters converted;
    for (const auto& [key, value] : parameters) {
        if (const auto* text = std::get_if<std::string>(&value)) converted.Set(key, *text);
        if (const auto* integer = std::get_if<int32_t>(&value)) converted.Set(key, int64_t{*integer});
        if (const auto* integer = std::get_if<int64_t>(&value)) converted.Set(key, *integer);
        if (const auto* number = std::get_if<float>(&value)) converted.Set(key, double{*number});
        if (const auto* number = std::get_if<double>(&value)) converted.Set(key, *number);
    }
    return converted;
}

}  // namespace

/// A Ref cannot be followed off the main thread. Whoever holds this mutex keeps the manager from being destroyed.
struct FirebaseManager::Lifeline {
    // Recursive, because a callback may start the next request while it holds the lock, and if
    // that one completed at once, its own callback would lock again on the same thread.
    std::recursive_mutex mutex;
    bool isCut = false;
};

template <class Work>
auto FirebaseManager::Continuation(Work work) {
    // Holds the lifeline by shared pointer, so the mutex and the flag outlive the manager. The
    // lock is kept while the work runs, so the destructor has to wait and the work can use `this`
    // to its end.
    return [lifeline = _lifeline, work](const auto&... results) {
        const std::scoped_lock lock(lifeline->mutex);
        if (!lifeline->isCut) work(results...);
    };
}

FirebaseManager::FirebaseManager() : defaultDoublePrecision{{TENTHS}, 1}, _lifeline(std::make_shared<Lifeline>()) {}

FirebaseManager::~FirebaseManager() {
    // Waits for a continuation that is running on another thread; those that come later find the
    // flag set and do nothing.
    const std::scoped_lock lock(_lifeline->mutex);
    _lifeline->isCut = true;
}

void FirebaseManager::Startup() {
    LogUtils::Log("Firebase starting...");
    _client = Vendors::Firebase();
    // Made before the check starts, so that the callback, which may run on a task thread, only has
    // to post it.
    const MainThread::Call afterReady = Owned(this, [this] { PerformAfterReady(); });
    _client->CheckAndFixDependencies(Continuation([this, afterReady](FirebaseClient::DependencyStatus result) {
        const bool isAvailable = result == FirebaseClient::DependencyStatus::Available;
        LogUtils::Log(fmt::format("Dependencies result => {0}", isAvailable ? "Available" : "Unavailable"));
        // Without Firebase the flag stays false: events remain in the list and properties keep
        // polling.
        if (!isAvailable) return;
        _isReady = true;
        MainThread::Post(afterReady);
    }));
    AddDoublePropertyPrecision(AnalyticsUserProperties::AD_LTV, 1, {TENTHS, UNITS_FROM_TWENTY});
    _status = ManagerStatus::Started;
}

void FirebaseManager::PerformAfterReady() {
    // Comes first, since the fetch below reads this pointer.
    _remoteConfig = &_client->RemoteConfig();
    FetchRemoteConfigs();
    LogPendingEvents();
    Run(SetupFirebaseMessaging());
    ExchangeInstanceIds();
}

void FirebaseManager::FetchRemoteConfigs() {
    RemoteConfigClient* config = _remoteConfig;
    // The defaults are set before the fetch, so that getters have something to fall back on while
    // it runs or when it fails.
    config->SetDefaults(RemoteConfigKeys::GetDefaultValues());
    RemoteConfigClient::Settings settings = config->GetSettings();
    settings.minimumFetchIntervalMilliseconds = MINIMUM_FETCH_INTERVAL_MILLISECONDS;

    const auto announce = Continuation([this] { RemoteConfigFetched.Raise(*this); });
    // The fetch is requested from the callback of the settings, so that the minimum interval
    // already applies to it.
    config->SetSettings(settings, Continuation([config, announce] { config->FetchAndActivate(announce); }));
}

Sequence FirebaseManager::SetupFirebaseMessaging() {
    // The token stays out of the log.
    _client->StartMessaging([](const std::string& /*token*/) { Log::Info("Received Registration Token: "); },
                            [](const std::string& sender) { Log::Info("Received a new message from: {}", sender); });
    co_await NextFrame();
}

void FirebaseManager::ExchangeInstanceIds() {
    const MainThread::Call exchange = Owned(this, [this] {
        // The id is stored before this call is posted, so `value()` finds it.
        ThinkingData::SetUserProperty("fir_instance_id", AnalyticsInstanceId().value());
        _client->SetUserProperty("ta_user_id", ThinkingData::GetDistinctId());
    });
    _client->GetAnalyticsInstanceId(Continuation([this, exchange](const std::string& id) {
        const std::scoped_lock lock(_instanceIdMutex);
        _analyticsInstanceId = id;
        MainThread::Post(exchange);
    }));
}

std::optional<std::string> FirebaseManager::AnalyticsInstanceId() const {
    const std::scoped_lock lock(_instanceIdMutex);
    return _analyticsInstanceId;
}

void FirebaseManager::LogEvent(std::string_view name, const AnalyticsParameters& parameters) {
    if (_isReady) return SendEvent(name, parameters);
    LogUtils::Log("Firebase not initialized yet");
    // The name is copied, since the caller's is only a view and may be gone by the time the event
    // is sent.
    _pendingEvents.push_back({std::string(name), parameters});
}

void FirebaseManager::LogPendingEvents() {
    try {
        // Taking the whole list out leaves the member empty, so no event is sent twice.
        for (const PendingEvent& event : std::exchange(_pendingEvents, {})) {
            SendEvent(event.name, event.parameters);
        }
    } catch (const std::exception& error) {
        // Logged rather than passed on, so that messaging and the id exchange still get their
        // turn.
        Log::Error("Failed to log event:{}", error.what());
    }
}

void FirebaseManager::SendEvent(std::string_view name, const AnalyticsParameters& parameters) const {
    _client->LogEvent(name, Convert(parameters));
}

void FirebaseManager::SetUserProperty(std::string_view name, std::string value) {
    Run(SetUserPropertyWhenReady(std::string(name), std::move(value)));
}

void FirebaseManager::SetUserProperty(std::string_view name, int value) {
    SetUserProperty(name, std::to_string(value));
}

void FirebaseManager::SetUserProperty(std::string_view name, double value) {
    const auto rule = doublePrecisions.find(name);
    // The ad value property, for example, has steps of 0.1 below 20 and of 1 from there: 7.25 goes
    // out as "7.2" and 34.9 as "34.0".
    SetUserProperty(name, (rule != doublePrecisions.end() ? rule->second : defaultDoublePrecision).Format(value));
}

// Takes its strings by value, because the sequence goes on running after the caller's own are
// gone.
Sequence FirebaseManager::SetUserPropertyWhenReady(std::string name, std::string value) {
    while (!_isReady)
        co_await Seconds(PROPERTY_POLL_SECONDS);
    LogUtils::Log(fmt::format("UserProperty[{}] => {}", name, value));
    _client->SetUserProperty(name, value);
}

void FirebaseManager::AddDoublePropertyPrecision(std::string_view name, int decimals,
                                                 std::vector<Precision<double>> precisions) {
    doublePrecisions[std::string(name)] = {std::move(precisions), decimals};
}

double FirebaseManager::GetDoubleRemoteConfig(std::string_view key) const {
    return Parse<double>(GetStringRemoteConfig(key).value_or(""));
}

int FirebaseManager::GetIntRemoteConfig(std::string_view key) const {
    return static_cast<int32_t>(Parse<int64_t>(GetStringRemoteConfig(key).value_or("")));
}

std::optional<std::string> FirebaseManager::GetStringRemoteConfig(std::string_view key) const {
    // A single load of the atomic pointer, so that the test and the call see the same value.
    const RemoteConfigClient* config = _remoteConfig;
    if (config == nullptr) return std::nullopt;
    return config->GetValue(key);
}

bool FirebaseManager::GetBooleanRemoteConfig(std::string_view key) const {
    std::string text = GetStringRemoteConfig(key).value_or("");
    // Lower case first, so that "TRUE" and "On" match the list. The letters go in as unsigned
    // char, since a negative char is not a valid argument for `tolower`.
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return std::ranges::find(TRUE_WORDS, text) != TRUE_WORDS.end();
}
