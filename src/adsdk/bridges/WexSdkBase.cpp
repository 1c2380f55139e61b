/*
 * Defines the bridge operations that need more than one plain call, and instantiates the template
 * for the Android and editor bridges.
 */
#include "adsdk/bridges/WexSdkBase.h"

#include "adsdk/bridges/WexAdjustTokens.h"
#include "adsdk/bridges/WexSdkAndroid.h"
#include "adsdk/bridges/WexSdkCallbacks.h"
#include "adsdk/bridges/WexSdkEditor.h"
#include "adsdk/utils/WexLogger.h"

namespace WexSdk::Scripts::Bridges {

template <class Bridge>
void WexSdkBase<Bridge>::SetAllowedKeywordType(int types) {
    using namespace Constants::WexKeywordType;
    // Checks the range alone, not which flags are set within it.
    if (types < None || types > All) Utils::WexLogger::E(fmt::format("Types must be include in [{},{}]", None, All));
    Call("setAllowedKeywordType", types);
}

template <class Bridge>
void WexSdkBase<Bridge>::SetAdjustTokens(const WexAdjustTokens& adjustTokens) {
    const std::pair<std::string_view, std::string> steps[] = {
        {"tokenOfTop10", adjustTokens.Top10Token()},
        {"tokenOfTop20", adjustTokens.Top20Token()},
        {"tokenOfTop30", adjustTokens.Top30Token()},
        {"tokenOfTop40", adjustTokens.Top40Token()},
        {"tokenOfTop50", adjustTokens.Top50Token()},
        {"tokenOfTop60", adjustTokens.Top60Token()},
        {"tokenOfAdImpressionRevenue", adjustTokens.ADImpressionRevenueToken()},
        {"tokenOfTotalAdsRevenue001", adjustTokens.TotalAdsRevenue001Token()},
    };
    // Each setter's answer becomes the builder for the next call, and `std::get` throws if that
    // answer is not a handle. The object returned by `build` goes straight to the plugin.
    PluginHandle builder = Bridge::NewTokenBuilder();
    for (const auto& [method, token] : steps) {
        builder = std::get<PluginHandle>(builder->Call(method, {token}));
    }
    Call("setAdjustTokens", builder->Call("build", {}));
}

template <class Bridge>
void WexSdkBase<Bridge>::InitCallbacks() {
    WexSdkCallbacks::Create();
}

// The definitions above are visible only here, so another bridge would need its own line, with its
// class fully declared.
template class WexSdkBase<WexSdkAndroid>;
template class WexSdkBase<WexSdkEditor>;

}  // namespace WexSdk::Scripts::Bridges
