/*
 * Turns typed C++ calls into calls by name on the ad plugin's object. Each operation passes its
 * method name and arguments to Call, which packs them into PluginValues, asks `Bridge::Plugin()`
 * for the target and, where a result is wanted, unpacks the answer. Because the bridge is a
 * template parameter, the same operations serve several targets without virtual functions. Names,
 * argument order and argument types form the contract with the plugin, and the C++ compiler checks
 * none of them against it, so a change here must be matched on the other side.
 */
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "adsdk/AdEvents.h"
#include "adsdk/constants/AdEnums.h"
#include "vendors/PluginHost.h"

namespace WexSdk::Scripts::Bridges {

// Declared only, since the header takes it by reference; the source file includes the full class.
class WexAdjustTokens;

/// The operations of the ad plugin, each one call by name. They keep no state and catch nothing, and may come from any
/// thread once the main thread has made the first.
///
/// `Bridge` says where the calls go, with its static `Plugin()` and `NewTokenBuilder()`.
template <class Bridge>
class WexSdkBase {
    using AdPosition = Constants::AdPosition;
    using CountedEvent = Constants::CountedEvent;
    using Mediation = Constants::Mediation;
    using Text = const OptionalText&;

public:
    // The SDK.
    static std::string GetSdkVersion() { return Call<std::string>("getSdkVersion"); }
    static void InitializeSdk() { Call("initializeSdk"); }
    static bool ShouldShowConsentDialog() { return Call<bool>("shouldShowConsentDialog"); }
    static void ShowConsentDialog() { Call("showConsentDialog"); }
    static void SetHasUserConsent(bool hasUserConsent) { Call("setHasUserConsent", hasUserConsent); }
    // Enums cross the bridge as integers, so the plugin's answer must be an `int`, which
    // ToMediation then turns into the enum.
    static Mediation GetMediation() { return Constants::Extensions::ToMediation(Call<int>("getPlatform")); }
    static void SetDefaultMediation(Mediation defaultMediation) {
        Call("setDefaultMediationPlatform", Constants::Extensions::ToInt(defaultMediation));
    }
    static void SwitchMediation(Mediation targetMediation) {
        Call("switchMediationPlatform", Constants::Extensions::ToInt(targetMediation));
    }
    static void EnableAdLog(bool enable) { Call("enableAdLog", enable); }
    static void ShowMediationDebugger() { Call("showMediationDebugger"); }

    // Interstitials.
    static void LoadInterstitial(Text adId, Text placement) { Call("loadInterstitial", adId, placement); }
    // The queries wait for the plugin's answer and need it to be a `bool`; an answer of another
    // type makes `std::get` throw.
    static bool IsInterstitialReady(Text adId) { return Call<bool>("isInterstitialReady", adId); }
    static void ShowInterstitial(Text adId, Text placement) { Call("showInterstitial", adId, placement); }
    static void DestroyInterstitial(Text adId) { Call("destroyInterstitial", adId); }
    static void SetInterstitialReloadAfterFailed(Text adId, bool reload) {
        Call("setInterstitialReloadAfterFailed", adId, reload);
    }

    // Rewarded videos.
    static void LoadRv(Text adId, Text placement) { Call("loadRv", adId, placement); }
    static bool IsRvReady(Text adId) { return Call<bool>("isRvReady", adId); }
    static void ShowRv(Text adId, Text placement) { Call("showRv", adId, placement); }
    static void DestroyRv(Text adId) { Call("destroyRv", adId); }
    static void SetRVReloadAfterFailed(Text adId, bool reload) { Call("setRVReloadAfterFailed", adId, reload); }

    // Banners.
    static void LoadBanner(Text adId, AdPosition position, Text placement) {
        // The position goes second, between the unit and the placement, as a number.
        Call("loadBanner", adId, Constants::Extensions::ToInt(position), placement);
    }
    static bool IsBannerReady(Text adId) { return Call<bool>("isBannerReady", adId); }
    static void ShowBanner(Text adId, Text placement) { Call("showBanner", adId, placement); }
    static void HideBanner(Text adId) { Call("hideBanner", adId); }
    static void DestroyBanner(Text adId) { Call("destroyBanner", adId); }
    static void EnableBannerAutoRefresh(Text adId, bool enable) { Call("enableBannerAutoRefresh", adId, enable); }

    // Medium rectangles.
    static void LoadMRec(Text adId, AdPosition position, Text placement) {
        Call("loadMRec", adId, Constants::Extensions::ToInt(position), placement);
    }
    static bool IsMRecReady(Text adId) { return Call<bool>("isMRecReady", adId); }
    static void ShowMRec(Text adId, Text placement) { Call("showMRec", adId, placement); }
    static void HideMRec(Text adId) { Call("hideMRec", adId); }
    static void DestroyMRec(Text adId) { Call("destroyMRec", adId); }
    static void EnableMRecAutoRefresh(Text adId, bool enable) { Call("enableMRecAutoRefresh", adId, enable); }

    // Extra parameters of a unit on Max.
    static void SetBannerExtraParametersForMax(Text adId, Text key, Text value) {
        // The unit, the key and the value may each be null, and a null one still takes its place
        // in the argument list.
        Call("setBannerExtraParametersForMax", adId, key, value);
    }
    static void SetMRecExtraParametersForMax(Text adId, Text key, Text value) {
        Call("setMRecExtraParametersForMax", adId, key, value);
    }
    static void SetInterstitialExtraParametersForMax(Text adId, Text key, Text value) {
        Call("setInterstitialExtraParametersForMax", adId, key, value);
    }
    static void SetRewardedExtraParametersForMax(Text adId, Text key, Text value) {
        Call("setRewardedExtraParametersForMax", adId, key, value);
    }

    // Reporting, and what the plugin knows of the player.
    static void ReportShowAdLimitedByClient(Text adId, Text limitation, Text placement) {
        // The plugin takes the placement first.
        Call("reportShowAdLimitedByClient", adId, placement, limitation);
    }
    static void SetTopValues(double top10, double top20, double top30, double top40, double top50, double top60) {
        // Six doubles that the plugin can tell apart only by position, so their order must not
        // change.
        Call("setTopValues", top10, top20, top30, top40, top50, top60);
    }
    static void SetEventLevel(int level) { Call("setEventLevel", level); }
    static void SetGameLevel(int currentLevel) { Call("setGameLevel", currentLevel); }
    // The plugin's method says `Depth` where this one says `Deep`. The string is what counts in
    // the call, so the two must not be brought into line on this side alone.
    static void SetDeepUserLevel(int deepUserLevel) { Call("setDepthUserLevel", deepUserLevel); }
    static int GetFrequencyOfEvent(CountedEvent eventIndex) {
        return Call<int>("getFrequencyOfEvent", Constants::Extensions::ToInt(eventIndex));
    }
    // The answer must be a `double`: `std::get` does not convert, so an `int` 0 would throw rather
    // than become 0.0.
    static double GetLtAdValue() { return Call<double>("getLtAdValue"); }
    static void SetAdLtvMedium(double ltv) { Call("setAdLtvMedium", ltv); }
    static void SetAdLtvHigh(double ltv) { Call("setAdLtvHigh", ltv); }
    static void SetDaysOfNewUser(int days) { Call("setDaysOfNewUser", days); }
    static void SetDayCountSinceInstall(int dayCount) { Call("setDayCountSinceInstall", dayCount); }
    static void SetUacCampaign(Text uacCampaign) { Call("setUacCampaign", uacCampaign); }
    /// Flags of `WexKeywordType`. Others are logged, and sent all the same.
    static void SetAllowedKeywordType(int types);
    // Hands over all tokens in one object, built inside the plugin by a chain of calls.
    static void SetAdjustTokens(const WexAdjustTokens& adjustTokens);

protected:
    // Protected, as the class serves only as a base for bridges and its operations are static.
    WexSdkBase() = default;

    /// Makes the object that receives the plugin's answers.
    static void InitCallbacks();

private:
    // Keeps null apart from empty text: a null becomes an empty PluginValue, while `""` becomes a
    // value that holds a string of length 0. As a non-template, this overload wins for optional
    // text over the one below.
    static PluginValue Pack(Text text) { return text ? PluginValue(*text) : PluginValue(); }
    // Takes everything else, such as `bool`, `int`, `double` or a ready PluginValue, through
    // conversion to PluginValue. The type passed is the type sent, so callers turn enums into
    // `int` first.
    static PluginValue Pack(const auto& value) { return value; }

    // The one path to the plugin for these operations. Arguments keep their order, and with none
    // the list is empty. Result defaults to `void`, which drops the answer; otherwise the caller
    // names the exact type expected. For example, `Call<int>("getPlatform")` with an answer
    // holding 2 returns 2.
    template <class Result = void, class... Arguments>
    static Result Call(std::string_view method, const Arguments&... arguments) {
        // Plugin() is asked anew on each call, so no handle is kept here and a bridge may change
        // its target between calls. The attribute is for the `void` case, where the answer is not
        // read.
        [[maybe_unused]] const PluginValue result = Bridge::Plugin()->Call(method, {Pack(arguments)...});
        if constexpr (!std::is_void_v<Result>) return std::get<Result>(result);
    }
};

}  // namespace WexSdk::Scripts::Bridges
