#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/net/HttpMessage.h"
#include "engine/scene/Component.h"
#include "shell/IGameManager.h"

/// The client of the game server: it completes addresses, adds the game's headers and sends JSON. docs/servers.md
/// describes what goes over the wire.
///
/// An address that begins with "http" is used as it is and never gets the session token; any other is relative to
/// `BASE_URL`. A callback comes once, in a later frame, unless its owner is gone by then. Nothing is tried twice.
class NetworkManager : public Engine::Component, public IGameManager {
public:
    /// `ok` means status 200. The reply of a failed request is empty.
    using Callback = std::function<void(bool ok, const std::string& reply)>;

    /// The call whose reply holds the session token.
    static constexpr std::string_view REGISTER_CALL = "user/register";

    ManagerStatus status() const override { return _status; }
    void Startup() override;

    void GET(std::string_view url, Engine::Owner owner, Callback callback);
    /// The body is a map, or any record that has a `to_json`. Null and an empty map send none.
    void POST(std::string_view url, const nlohmann::ordered_json& body, Engine::Owner owner, Callback callback);

    /// "offline", "mobile", "wifi" or "other net".
    static std::string GetNetWorkType();
    /// A reply as it may be logged: a server might repeat the session token in it.
    static std::string WithoutToken(const std::string& reply);

    /// Ends in "/api/". While it is empty, every request to the game server fails as it would offline.
    std::string BASE_URL;

private:
    Engine::Sequence SendRequest(Engine::Http::Method method, std::string url, std::string body, Callback callback);

    ManagerStatus _status = ManagerStatus::Shutdown;
};
