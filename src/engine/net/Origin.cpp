/*
 * Reduces an address to its scheme, host and port, in lower case and with the default port filled
 * in, so that an https address without a port equals one that names 443.
 */
#include "engine/net/Origin.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include <curl/curl.h>

namespace Engine::Http {
namespace {

std::string LowerCasePart(CURLU* address, CURLUPart part) {
    char* value = nullptr;
    if (curl_url_get(address, part, &value, CURLU_DEFAULT_PORT) != CURLUE_OK) return {};
    std::string text = value;
    curl_free(value);
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text;
}

}  // namespace

std::optional<Origin> Origin::Of(std::string_view url) {
    // `c_str` would end at an embedded null, and whatever followed it would go unchecked.
    if (url.empty() || url.find('\0') != std::string_view::npos) return std::nullopt;
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> address(curl_url(), curl_url_cleanup);
    // Without flags curl refuses text that has no scheme instead of guessing one.
    if (curl_url_set(address.get(), CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK) return std::nullopt;

    Origin origin{LowerCasePart(address.get(), CURLUPART_SCHEME), LowerCasePart(address.get(), CURLUPART_HOST),
                  LowerCasePart(address.get(), CURLUPART_PORT)};
    // Curl also accepts schemes such as ftp, which are turned away here.
    if (origin.scheme != "http" && !origin.IsSecure()) return std::nullopt;
    return origin;
}

}  // namespace Engine::Http
