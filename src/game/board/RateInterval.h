#pragma once

#include <string_view>

/// The remote setting "rate_interval": the classic levels after which the player is asked for a rating, as "5,10,20".
namespace RateInterval {

/// An item that is no whole number is passed over.
bool Contains(std::string_view list, int levelNumber);

}  // namespace RateInterval
