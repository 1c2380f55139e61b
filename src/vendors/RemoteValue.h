#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "framework/bases/OrderedDictionary.h"

/// A default of the remote configuration.
using RemoteValue = std::variant<int32_t, float, double, std::string>;
/// By key. The keys are constants.
using RemoteValues = OrderedDictionary<std::string_view, RemoteValue>;
