#include "engine/core/Guid.h"

#include <random>
#include <string_view>

namespace Engine {

std::string NewGuid() {
    // RFC 4122, version 4: the "4" is the version, and the "v" holds the variant in its two high bits.
    std::string guid = "xxxxxxxx-xxxx-4xxx-vxxx-xxxxxxxxxxxx";
    constexpr std::string_view ANY_DIGIT = "0123456789abcdef";
    constexpr std::string_view VARIANT_DIGIT = "89ab";

    std::random_device entropy;
    for (char& place : guid) {
        if (place != 'x' && place != 'v') continue;
        const std::string_view digits = place == 'x' ? ANY_DIGIT : VARIANT_DIGIT;
        place = digits[entropy() % digits.size()];
    }
    return guid;
}

}  // namespace Engine
