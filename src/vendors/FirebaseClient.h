#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>

#include "framework/bases/OrderedDictionary.h"

class RemoteConfigClient;

/// What the game uses of Firebase: analytics, remote configuration and messaging. Calls come from the main thread;
/// what it calls back runs on a task thread.
class FirebaseClient {
public:
    enum class DependencyStatus { Available, Unavailable };
    using Parameters = OrderedDictionary<std::string, std::variant<std::string, int64_t, double>>;
    using TextCallback = std::function<void(const std::string&)>;

    virtual ~FirebaseClient() = default;

    /// Nothing else may be called until this has answered Available.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> onDone) = 0;

    /// Without parameters the event is logged by its name alone.
    virtual void LogEvent(std::string_view name, const Parameters& parameters) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    virtual void GetAnalyticsInstanceId(TextCallback onDone) = 0;

    /// It lives as long as this client.
    virtual RemoteConfigClient& RemoteConfig() = 0;

    /// Registers for a token, and from then on reports each token and the sender of each message.
    virtual void StartMessaging(TextCallback onToken, TextCallback onMessageFrom) = 0;
};
