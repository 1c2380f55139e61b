/*
 * Holds one Adjust token for each ad-revenue event in an array indexed by Slot. A caller fills a
 * Builder through its chained setters, in any order, and then calls Build, which hands a copy of
 * the array to the private constructor where the check is made. A finished set has no setters, so
 * it stays as complete as it was when built.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "framework/bases/OrderedDictionary.h"

namespace WexSdk::Scripts::Bridges {

/// The Adjust tokens of the eight ad-revenue events, none of them empty.
class WexAdjustTokens {
    // The values index the token array, and SLOT_COUNT, being last, gives its size: TOP10 is 0,
    // TOTAL_REVENUE is 7, so the size is 8. A new slot must go before SLOT_COUNT.
    enum Slot { TOP10, TOP20, TOP30, TOP40, TOP50, TOP60, IMPRESSION_REVENUE, TOTAL_REVENUE, SLOT_COUNT };
    using Tokens = std::array<std::string, SLOT_COUNT>;

public:
    class Builder {
    public:
        Builder& TokenOfTop10(std::string token) { return Set(TOP10, std::move(token)); }
        Builder& TokenOfTop20(std::string token) { return Set(TOP20, std::move(token)); }
        Builder& TokenOfTop30(std::string token) { return Set(TOP30, std::move(token)); }
        Builder& TokenOfTop40(std::string token) { return Set(TOP40, std::move(token)); }
        Builder& TokenOfTop50(std::string token) { return Set(TOP50, std::move(token)); }
        Builder& TokenOfTop60(std::string token) { return Set(TOP60, std::move(token)); }
        Builder& TokenOfAdImpressionRevenue(std::string token) { return Set(IMPRESSION_REVENUE, std::move(token)); }
        Builder& TokenOfTotalAdsRevenue001(std::string token) { return Set(TOTAL_REVENUE, std::move(token)); }

        /// Throws `std::invalid_argument`, naming the first event that lacks a token.
        WexAdjustTokens Build() const { return WexAdjustTokens(_tokens); }

    private:
        // Setting a slot again replaces its token.
        Builder& Set(Slot slot, std::string token);

        // Slots not yet set hold empty strings, which is how Build notices them.
        Tokens _tokens;
    };

    const std::string& Top10Token() const { return _tokens[TOP10]; }
    const std::string& Top20Token() const { return _tokens[TOP20]; }
    const std::string& Top30Token() const { return _tokens[TOP30]; }
    const std::string& Top40Token() const { return _tokens[TOP40]; }
    const std::string& Top50Token() const { return _tokens[TOP50]; }
    const std::string& Top60Token() const { return _tokens[TOP60]; }
    const std::string& ADImpressionRevenueToken() const { return _tokens[IMPRESSION_REVENUE]; }
    const std::string& TotalAdsRevenue001Token() const { return _tokens[TOTAL_REVENUE]; }

    /// The tokens by event name.
    OrderedDictionary<std::string_view, std::string> GetDic() const;

private:
    // Private, so that a set can be made from tokens only through Builder, which has access as a
    // nested class.
    explicit WexAdjustTokens(Tokens tokens);

    Tokens _tokens;
};

}  // namespace WexSdk::Scripts::Bridges
