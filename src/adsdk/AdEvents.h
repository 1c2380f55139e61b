#pragma once

#include <optional>
#include <string>

#include "framework/bases/ConcurrentEvent.h"

namespace WexSdk::Scripts {

/// A text that the plugin may give or take as null.
using OptionalText = std::optional<std::string>;

using PlainEvent = ConcurrentEvent<>;
/// With the unit's id.
using UnitEvent = ConcurrentEvent<const std::string&>;
/// With the unit's id and the error.
using FailureEvent = ConcurrentEvent<const std::string&, const OptionalText&>;
/// With the unit's id, and the reward's label and amount.
using RewardEvent = ConcurrentEvent<const std::string&, const std::string&, int>;

}  // namespace WexSdk::Scripts
