/*
 * Checks an address against a short list of schemes, then hands it to the replacement opener if
 * one is set, or else to SDL.
 */
#include "engine/device/OpenUrl.h"

#include <algorithm>
#include <array>
#include <cctype>

#include <SDL.h>

#include "engine/core/Log.h"

namespace Engine {
namespace {

constexpr std::array<std::string_view, 3> ALLOWED_PREFIXES = {"http://", "https://", "market://"};

UrlOpener s_opener;

bool IsAllowed(std::string_view url) {
    const auto begins = [url](std::string_view prefix) {
        return url.size() > prefix.size() && SDL_strncasecmp(url.data(), prefix.data(), prefix.size()) == 0;
    };
    // Taking an unsigned char keeps bytes above 127 from reaching iscntrl as negative numbers.
    const auto isBlankOrControl = [](unsigned char letter) { return letter == ' ' || std::iscntrl(letter) != 0; };
    return std::ranges::any_of(ALLOWED_PREFIXES, begins) && std::ranges::none_of(url, isBlankOrControl);
}

bool OpenWithSystem(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Warning("Cannot open {}: {}", url, SDL_GetError());
    return false;
}

}  // namespace

bool OpenUrl(std::string_view url) {
    if (!IsAllowed(url)) {
        Log::Warning("Refused to open an address that is not http, https or market");
        return false;
    }
    return s_opener ? s_opener(std::string(url)) : OpenWithSystem(std::string(url));
}

void SetUrlOpener(UrlOpener opener) {
    s_opener = std::move(opener);
}

}  // namespace Engine
