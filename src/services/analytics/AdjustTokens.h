#pragma once

#include <string>
#include <string_view>

#include "framework/bases/OrderedDictionary.h"

/// The events that Adjust knows, each with the token that it issued for it.
class AdjustTokens {
public:
    using Table = OrderedDictionary<std::string, std::string>;

    /// Before the start-up.
    static void Configure(Table tokens) { s_tokens = std::move(tokens); }
    /// By event name.
    static const Table& Tokens() { return s_tokens; }

    /// Empty for an event that has none.
    static std::string Of(std::string_view event) {
        const std::string* token = s_tokens.Find(std::string(event));
        return token != nullptr ? *token : std::string();
    }

private:
    static inline Table s_tokens;
};
