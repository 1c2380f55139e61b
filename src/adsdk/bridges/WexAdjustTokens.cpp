/*
 * Collects the Adjust tokens slot by slot and refuses to make a set in which one is empty.
 */
#include "adsdk/bridges/WexAdjustTokens.h"

#include <stdexcept>

#include "adsdk/constants/WexAdEvents.h"

namespace WexSdk::Scripts::Bridges {

WexAdjustTokens::Builder& WexAdjustTokens::Builder::Set(Slot slot, std::string token) {
    _tokens[slot] = std::move(token);
    return *this;
}

// The tokens are stored before the check, because GetDic reads them back through the getters.
// Entries are checked in GetDic's order, so with Top20 and Top40 both missing the exception names
// EventTop20.
WexAdjustTokens::WexAdjustTokens(Tokens tokens) : _tokens(std::move(tokens)) {
    for (const auto& [event, token] : GetDic()) {
        if (token.empty()) throw std::invalid_argument("Lack of token for event:" + std::string(event));
    }
}

OrderedDictionary<std::string_view, std::string> WexAdjustTokens::GetDic() const {
    using namespace Constants::WexAdEvents;
    return {
        {EventTop10, Top10Token()},
        {EventTop20, Top20Token()},
        {EventTop30, Top30Token()},
        {EventTop40, Top40Token()},
        {EventTop50, Top50Token()},
        {EventTop60, Top60Token()},
        {EventADImpressionRevenue, ADImpressionRevenueToken()},
        {EventTotalAdsRevenue, TotalAdsRevenue001Token()},
    };
}

}  // namespace WexSdk::Scripts::Bridges
