/*
 * Holds the vocabulary shared with the ad plugin: first the keys of a JSON message, then the
 * values its type key can have, grouped by ad format. The readers in MessageReaders.cpp look
 * fields up by these keys. Keys are matched exactly, case included, so they may change only
 * together with the plugin.
 */
#pragma once

#include <string_view>

/// The keys and the types of the plugin's messages.
namespace WexSdk::Scripts::Utils::Messages {

// Read by CallbackType(), which throws if the key is absent or null.
inline constexpr std::string_view CallbackPropsType = "type";
inline constexpr std::string_view CallbackPropsAdid = "ad_id";
// May be null: AdError() then answers nullopt, though an absent key still throws.
inline constexpr std::string_view CallbackPropsError = "error";
inline constexpr std::string_view CallbackPropsRewardLabel = "reward_label";
// The one field read as a number; a fraction, a text or a value beyond 32 bits is read as -1.
inline constexpr std::string_view CallbackPropsRewardAmount = "reward_amount";
inline constexpr std::string_view CallbackPropsADEventKey = "ad_event_key";
// Expected to hold an object; AdEventParams() replaces any other kind by an empty one but throws
// if the key is absent.
inline constexpr std::string_view CallbackPropsADEventParams = "ad_event_params";

// These two belong to no ad format.
inline constexpr std::string_view CallbackTypeSdkInitialized = "OnSdkInitializedCallback";
inline constexpr std::string_view CallbackTypeADEvent = "OnAdEventCallback";

inline constexpr std::string_view CallbackTypeInterstitialLoaded = "OnInterstitialLoadedCallback";
inline constexpr std::string_view CallbackTypeInterstitialLoadFailed = "OnInterstitialLoadFailedCallback";
inline constexpr std::string_view CallbackTypeInterstitialDisplayed = "OnInterstitialDisplayedCallback";
inline constexpr std::string_view CallbackTypeInterstitialDisplayFailed = "OnInterstitialDisplayFailedCallback";
inline constexpr std::string_view CallbackTypeInterstitialClicked = "OnInterstitialClickedCallback";
inline constexpr std::string_view CallbackTypeInterstitialOpened = "OnInterstitialOpenedCallback";
inline constexpr std::string_view CallbackTypeInterstitialClosed = "OnInterstitialClosedCallback";

inline constexpr std::string_view CallbackTypeRvLoaded = "OnRvLoadedCallback";
inline constexpr std::string_view CallbackTypeRvLoadFailed = "OnRvLoadFailedCallback";
inline constexpr std::string_view CallbackTypeRvDisplayed = "OnRvDisplayedCallback";
inline constexpr std::string_view CallbackTypeRvDisplayFailed = "OnRvDisplayFailedCallback";
inline constexpr std::string_view CallbackTypeRvClicked = "OnRvClickedCallback";
inline constexpr std::string_view CallbackTypeRvOpened = "OnRvOpenedCallback";
inline constexpr std::string_view CallbackTypeRvClosed = "OnRvClosedCallback";
// Rewarded videos alone have this type, on top of the seven they share with interstitials.
inline constexpr std::string_view CallbackTypeRvRewarded = "OnRvRewardedCallback";

// Banners have no displayed or display-failed types, but can report expanding and collapsing.
inline constexpr std::string_view CallbackTypeBannerLoaded = "OnBannerLoadedCallback";
inline constexpr std::string_view CallbackTypeBannerLoadFailed = "OnBannerLoadFailedCallback";
inline constexpr std::string_view CallbackTypeBannerClicked = "OnBannerClickedCallback";
inline constexpr std::string_view CallbackTypeBannerOpened = "OnBannerOpenedCallback";
inline constexpr std::string_view CallbackTypeBannerClosed = "OnBannerClosedCallback";
inline constexpr std::string_view CallbackTypeBannerExpanded = "OnBannerExpandedCallback";
inline constexpr std::string_view CallbackTypeBannerCollapsed = "OnBannerCollapsedCallback";

// The same seven as for banners.
inline constexpr std::string_view CallbackTypeMRecLoaded = "OnMRecLoadedCallback";
inline constexpr std::string_view CallbackTypeMRecLoadFailed = "OnMRecLoadFailedCallback";
inline constexpr std::string_view CallbackTypeMRecClicked = "OnMRecClickedCallback";
inline constexpr std::string_view CallbackTypeMRecOpened = "OnMRecOpenedCallback";
inline constexpr std::string_view CallbackTypeMRecClosed = "OnMRecClosedCallback";
inline constexpr std::string_view CallbackTypeMRecExpanded = "OnMRecExpandedCallback";
inline constexpr std::string_view CallbackTypeMRecCollapsed = "OnMRecCollapsedCallback";

// These lack the Callback ending of the other types, so a test on that suffix would miss them.
inline constexpr std::string_view CallbackTypeGdprAccept = "OnGdprAccept";
inline constexpr std::string_view CallbackTypeGdprReject = "OnGdprReject";
inline constexpr std::string_view CallbackTypeGdprUnset = "OnGdprUnset";

}  // namespace WexSdk::Scripts::Utils::Messages
