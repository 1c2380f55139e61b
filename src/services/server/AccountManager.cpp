/*
 * Registers the installation for a session token and keeps it in the preferences. `Startup` is
 * done at once if a token that isn't blank is stored; otherwise it posts the package name and
 * region, and `OnRegistered` checks and stores the token from the reply. The status becomes
 * `Started` on either outcome, which is what `WaitUntilStarted` polls for, so those who wait must
 * still expect to have no token.
 */
#include "services/server/AccountManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/text/Utf8.h"
#include "services/server/NetworkManager.h"
#include "services/server/ServerJson.h"
#include "shell/Managers.h"

using namespace Engine;

namespace {

constexpr std::string_view TOKEN_KEY = "TOKEN";
/// Web servers refuse longer headers, so a longer token would spoil every later request.
constexpr size_t MAX_TOKEN_BYTES = 8000;

// Covers U+0000 to U+001F and U+007F to U+009F, so a token with a line break in it, which would
// end the header early, is refused.
bool IsControl(char32_t letter) {
    return letter < U' ' || (letter >= U'\x7F' && letter <= U'\x9F');
}

/// The white space that is not a control character; the controls are refused on their own.
bool IsSpace(char32_t letter) {
    return letter == U' ' || letter == U'\u00A0' || letter == U'\u1680' ||
           (letter >= U'\u2000' && letter <= U'\u200A') || letter == U'\u2028' || letter == U'\u2029' ||
           letter == U'\u202F' || letter == U'\u205F' || letter == U'\u3000';
}

bool FitsInHeader(std::string_view token) {
    // `Decode` moves the offset past the letter it reads, so the loop has no step of its own.
    for (size_t offset = 0; offset < token.size();) {
        if (IsControl(Utf8::Decode(token, offset))) return false;
    }
    return token.size() <= MAX_TOKEN_BYTES;
}

}  // namespace

bool AccountManager::IsBlank(std::string_view token) {
    for (size_t offset = 0; offset < token.size();) {
        if (!IsSpace(Utf8::Decode(token, offset))) return false;
    }
    return true;
}

void AccountManager::Startup() {
    Log::Info("Account Manager starting...");
    if (IsRegistered()) {
        _status = ManagerStatus::Started;
        return;
    }
    _status = ManagerStatus::Initializing;
    const nlohmann::ordered_json form{{"package_name", Device::Info().packageIdentifier},
                                      {"country", Device::Info().region}};
    Managers::Network()->POST(NetworkManager::REGISTER_CALL, form, this,
                              std::bind_front(&AccountManager::OnRegistered, this));
}

Sequence AccountManager::WaitUntilStarted() {
    // The manager itself may not exist yet, so its pointer is checked anew in each frame, before
    // the status.
    while (!Managers::Account() || Managers::Account()->status() != ManagerStatus::Started) {
        co_await NextFrame();
    }
}

std::string AccountManager::UserToken() {
    return Preferences::GetString(TOKEN_KEY);
}

void AccountManager::SetUserToken(std::string_view token) {
    Preferences::SetString(TOKEN_KEY, token);
}

void AccountManager::OnRegistered(bool ok, const std::string& reply) {
    _status = ManagerStatus::Started;
    if (!ok) return;
    // Without exceptions, whose texts quote the reply.
    const auto answer = nlohmann::json::parse(reply, nullptr, false);
    // A token that is not a string gives null here and ends in the warning.
    const auto* token = ServerJson::Member(answer, "token").get_ptr<const std::string*>();
    if (token != nullptr && !IsBlank(*token) && FitsInHeader(*token)) {
        SetUserToken(*token);
    } else {
        Log::Warning("The registration brought no usable token");
    }
}
