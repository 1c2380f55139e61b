#pragma once

#include <optional>
#include <string>

/// What the game may know of the machine it runs on, and of itself. Main thread only.
namespace Engine::Device {

enum class Reachability { NotReachable, CarrierData, LocalAreaNetwork };

struct Description {
    std::string model;
    /// The system's name first and its version last, as "Linux 6.1.0".
    std::string operatingSystem;
    /// The system's language as a lower-case ISO code, as "en".
    std::string language;
    /// An upper-case two-letter code, as "US".
    std::string region;
    /// Dotted numbers, as "1.2.0".
    std::string appVersion;
    std::string packageIdentifier;
    /// When set, the answer of `NetworkReachability`.
    std::optional<Reachability> fixedReachability;
};

/// Asked of the system at first use.
const Description& Info();
/// For tests and the scripted player: change a copy of `Info()` and pass it here.
void Override(Description description);

/// The English name of the system's language, as "French"; "Unknown" for a rare one.
std::string LanguageName();
Reachability NetworkReachability();

}  // namespace Engine::Device
