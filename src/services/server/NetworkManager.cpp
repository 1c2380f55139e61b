/*
 * Sends GET and POST requests and brings the outcome to a callback tied to an owner. Both run
 * `SendRequest`, a coroutine that builds the request, waits frame by frame for the transfer and
 * then calls back, with false and an empty text on failure or with true and the body. Relative
 * addresses are put after `BASE_URL` and carry the session token if there is one; absolute ones
 * are used as they are, without it.
 */
#include "services/server/NetworkManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/net/Http.h"
#include "services/server/AccountManager.h"

using namespace Engine;

namespace {

using Json = nlohmann::ordered_json;

constexpr float TIMEOUT_SECONDS = 10;
constexpr std::string_view TOKEN_MASK = "***";

bool IsAbsolute(std::string_view url) {
    return url.starts_with("http");
}

std::vector<Http::Header> CommonHeaders() {
    const Device::Description& device = Device::Info();
    const std::string& system = device.operatingSystem;
    // Without a space, `find` gives npos and the whole text is taken. "iPhone OS 17.1" makes the
    // client "iOS" and the system "17.1".
    const std::string firstWord = system.substr(0, system.find(' '));
    const size_t lastSpace = system.rfind(' ');
    return {
        // Servers know this header by this spelling.
        {"Accept-Encording", "gzip"},
        {"X-COUNTRY", device.region},
        {"X-CLIENT", fmt::format("{}/{}", firstWord == "iPhone" ? "iOS" : firstWord, device.appVersion)},
        {"X-OS", lastSpace == std::string::npos ? system : system.substr(lastSpace + 1)},
    };
}

Http::Request MakeRequest(Http::Method method, const std::string& baseUrl, const std::string& url, std::string body) {
    Http::Request request{.method = method,
                          .url = IsAbsolute(url) ? url : baseUrl + url,
                          .headers = CommonHeaders(),
                          .body = std::move(body),
                          .timeoutSeconds = TIMEOUT_SECONDS};
    // Tested on `url` and not on the joined address, which counts as absolute as soon as
    // `BASE_URL` does.
    if (!IsAbsolute(url) && AccountManager::IsRegistered()) {
        request.headers.push_back(
            {.name = "X-CLV-SESSION-TOKEN", .value = AccountManager::UserToken(), .secret = true});
    }
    if (!request.body.empty()) request.headers.push_back({"Content-Type", "application/json"});
    return request;
}

}  // namespace

void NetworkManager::Startup() {
    Log::Info("Network Manager starting...");
    _status = ManagerStatus::Started;
}

void NetworkManager::GET(std::string_view url, Owner owner, Callback callback) {
    Run(SendRequest(Http::Method::Get, std::string(url), {}, Owned(owner, std::move(callback))));
}

void NetworkManager::POST(std::string_view url, const Json& body, Owner owner, Callback callback) {
    // A null or empty body sends no text, and so no "Content-Type" either. The replace handler
    // puts U+FFFD in place of invalid UTF-8, for which `dump` would otherwise throw.
    std::string text = body.empty() ? "" : body.dump(-1, ' ', false, Json::error_handler_t::replace);
    Run(SendRequest(Http::Method::Post, std::string(url), std::move(text), Owned(owner, std::move(callback))));
}

std::string NetworkManager::GetNetWorkType() {
    switch (Device::NetworkReachability()) {
    case Device::Reachability::NotReachable: return "offline";
    case Device::Reachability::CarrierData: return "mobile";
    case Device::Reachability::LocalAreaNetwork: return "wifi";
    }
    return "other net";
}

std::string NetworkManager::WithoutToken(const std::string& reply) {
    // The loop below needs a token that isn't empty: an empty one is found at every position, and
    // `from` would never move on.
    if (!AccountManager::IsRegistered()) return reply;
    const std::string token = AccountManager::UserToken();
    std::string masked;
    size_t from = 0;
    for (size_t at = reply.find(token); at != std::string::npos; at = reply.find(token, from)) {
        masked.append(reply, from, at - from).append(TOKEN_MASK);
        from = at + token.size();
    }
    return masked.append(reply, from);
}

Sequence NetworkManager::SendRequest(Http::Method method, std::string url, std::string body, Callback callback) {
    Http::Request request = MakeRequest(method, BASE_URL, url, std::move(body));
    // To have no server at all is how the game ships, and no cause for a warning.
    const bool hasServer = !BASE_URL.empty() || IsAbsolute(url);
    Log::Info("Requesting {}", request.url);

    Http::Transfer transfer(std::move(request));
    // At least one frame passes even if the transfer is done at once, so no callback runs inside
    // `GET` or `POST`.
    do {
        co_await NextFrame();
    } while (!transfer.IsDone());

    const Http::Reply& reply = transfer.Result();
    if (!reply.Ok()) {
        Log::Write(hasServer ? Log::Level::Warning : Log::Level::Info, reply.error);
        callback(false, {});
        co_return;
    }
    // The reply to a registration may hold a token that isn't stored yet, which `WithoutToken`
    // can't mask, so that reply stays out of the log.
    if (!url.ends_with(REGISTER_CALL)) Log::Info("rsp:{}", WithoutToken(reply.body));
    callback(true, reply.body);
}
