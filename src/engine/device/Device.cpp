/*
 * Gathers facts about the machine once and keeps them for later questions. Detect starts from
 * defaults, then overwrites those that the system or its locale can answer. Override puts a whole
 * description in their place, which LanguageName then reads and which can fix the result of
 * NetworkReachability. Without such a fixed answer the network interfaces are listed anew at each
 * call.
 */
#include "engine/device/Device.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <memory>
#include <string_view>

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

namespace Engine::Device {
namespace {

constexpr const char* PACKAGE_IDENTIFIER = "com.calvra.kestrane";
constexpr const char* MODEL_FILE = "/sys/devices/virtual/dmi/id/product_name";

std::optional<Description> s_description;

void ReadSystem(Description& description) {
    utsname system{};
    uname(&system);
    const std::string release = system.release;
    // Cuts build details off the release: "6.1.0-13-amd64" becomes "6.1.0". Without a separator
    // the whole release stays.
    description.operatingSystem = std::string(system.sysname) + ' ' + release.substr(0, release.find_first_of("-+ "));
    std::ifstream model(MODEL_FILE);
    std::getline(model, description.model);
    // An unreadable file and an empty first line both end here, with the hardware name, such as
    // "x86_64".
    if (description.model.empty()) description.model = system.machine;
}

// Null counts as empty and fails the length check. Letters pass as unsigned char because a plain
// char may be negative, which the character functions do not take.
bool IsCode(const char* text, int (*hasCase)(int)) {
    const std::string_view code = text != nullptr ? text : "";
    return code.size() >= 2 && code.size() <= 3 &&
           std::ranges::all_of(code, [=](unsigned char c) { return hasCase(c); });
}

void ReadLocale(Description& description) {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> preferred(SDL_GetPreferredLocales(), SDL_free);
    if (!preferred) return;
    if (IsCode(preferred->language, std::islower)) description.language = preferred->language;
    // SDL ends its list with an entry whose language is null, so the country is read only from a
    // real entry. A locale without a country keeps the default region.
    if (preferred->language != nullptr && IsCode(preferred->country, std::isupper))
        description.region = preferred->country;
}

Description Detect() {
    Description description{
        .language = "en", .region = "US", .appVersion = KESTRANE_VERSION, .packageIdentifier = PACKAGE_IDENTIFIER};
    ReadSystem(description);
    ReadLocale(description);
    return description;
}

bool IsConnected(const ifaddrs& link) {
    const bool hasAddress =
        link.ifa_addr && (link.ifa_addr->sa_family == AF_INET || link.ifa_addr->sa_family == AF_INET6);
    return hasAddress && (link.ifa_flags & IFF_RUNNING) != 0 && (link.ifa_flags & IFF_LOOPBACK) == 0;
}

bool IsModem(std::string_view linkName) {
    return linkName.starts_with("ww") || linkName.starts_with("rmnet");
}

}  // namespace

const Description& Info() {
    if (!s_description) s_description = Detect();
    return *s_description;
}

void Override(Description description) {
    s_description = std::move(description);
}

std::string LanguageName() {
    static const std::map<std::string_view, std::string_view> NAMES = {
        {"ar", "Arabic"},  {"bg", "Bulgarian"},  {"ca", "Catalan"},  {"cs", "Czech"},     {"da", "Danish"},
        {"de", "German"},  {"el", "Greek"},      {"en", "English"},  {"es", "Spanish"},   {"fi", "Finnish"},
        {"fr", "French"},  {"he", "Hebrew"},     {"hi", "Hindi"},    {"hu", "Hungarian"}, {"id", "Indonesian"},
        {"it", "Italian"}, {"ja", "Japanese"},   {"ko", "Korean"},   {"nb", "Norwegian"}, {"nl", "Dutch"},
        {"pl", "Polish"},  {"pt", "Portuguese"}, {"ro", "Romanian"}, {"ru", "Russian"},   {"sk", "Slovak"},
        {"sv", "Swedish"}, {"th", "Thai"},       {"tr", "Turkish"},  {"uk", "Ukrainian"}, {"vi", "Vietnamese"},
        {"zh", "Chinese"}};
    // ReadLocale also lets through three-letter codes; those are not in the table and give
    // "Unknown".
    const auto name = NAMES.find(Info().language);
    return std::string(name != NAMES.end() ? name->second : "Unknown");
}

Reachability NetworkReachability() {
    if (const auto fixed = Info().fixedReachability) return *fixed;
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return Reachability::NotReachable;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> links(first, freeifaddrs);

    auto best = Reachability::NotReachable;
    for (const ifaddrs* link = first; link != nullptr; link = link->ifa_next) {
        if (!IsConnected(*link)) continue;
        // Relies on the order of the enumerators: with "wwan0" and "wlan0" both connected, the
        // maximum is LocalAreaNetwork, whichever is listed first.
        best = std::max(best, IsModem(link->ifa_name) ? Reachability::CarrierData : Reachability::LocalAreaNetwork);
    }
    return best;
}

}  // namespace Engine::Device
