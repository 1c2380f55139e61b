#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "shell/IGameManager.h"

/// Registers the installation with the game server, anonymously and once, and keeps the session token that it is given.
/// A launch that gets no token goes on without one, and the next launch asks again.
class AccountManager : public Engine::Component, public IGameManager {
public:
    ManagerStatus status() const override { return _status; }
    /// Started at once with a stored token, and otherwise when the registration has ended, for better or worse.
    void Startup() override;
    /// For the calls that should carry the token if there is going to be one.
    static Engine::Sequence WaitUntilStarted();

    /// A blank token, which some earlier launch may have stored, is none: the header that would carry it says nothing,
    /// so the installation has to register again.
    static bool IsRegistered() { return !IsBlank(UserToken()); }
    static std::string UserToken();
    static void SetUserToken(std::string_view token);

private:
    /// Whether the text is empty or only white space.
    static bool IsBlank(std::string_view token);
    void OnRegistered(bool ok, const std::string& reply);

    ManagerStatus _status = ManagerStatus::Shutdown;
};
