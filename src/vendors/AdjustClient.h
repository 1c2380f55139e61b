#pragma once

#include <string>
#include <string_view>

#include "framework/bases/OrderedDictionary.h"

/// What the game uses of Adjust, which knows an event only by its token.
class AdjustClient {
public:
    using CallbackParameters = OrderedDictionary<std::string, std::string>;

    virtual ~AdjustClient() = default;

    virtual void TrackEvent(std::string_view token, const CallbackParameters& parameters) = 0;
};
