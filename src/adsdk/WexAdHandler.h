#pragma once

#include <functional>
#include <map>
#include <string>

#include "adsdk/AdEvents.h"
#include "adsdk/data/AdConfig.h"
#include "adsdk/data/ReloadAdData.h"

namespace WexSdk::Scripts {

namespace Bridges {
class WexAdjustTokens;
}

/// Drives the ads. It starts the plugin, keeps a load state for each unit, loads a unit when its state allows, shows
/// and hides, and turns the plugin's messages into changes of state, further loads and its own events.
///
/// Main thread only, but for subscribing. An operation on a format that has no unit, or on a null one, does nothing.
class WexAdHandler {
public:
    using AdType = Data::AdType;
    using RewardedCallback = std::function<void(bool isRewarded)>;

    static WexAdHandler& Instance();
    /// Puts the ads back as they are when the process starts: unsubscribes the handler from the plugin's messages,
    /// forgets every load state, switches the debug log off and lets go of the plugin. For tests, each of which
    /// installs plugins of its own; others' subscriptions to these events are theirs to end.
    static void Reset();

    /// Rewarded videos are in use even when the other ads are not. Call it once: each call listens anew.
    void InitSDK(bool enableAd);
    bool Initialized() const { return _isInitSuccess; }

    // These do nothing until the SDK is ready.
    /// A full-screen ad that is not loaded is passed over in silence. The callback is for a rewarded video, and is
    /// called when the next one closes.
    void ShowAd(const AdType* adType, const OptionalText& placement = {}, RewardedCallback rvRewardedCallBack = {});
    void HideAd(const AdType* adType);
    void DestroyAd(const AdType* adType);
    bool IsAdLoaded(const AdType* adType) const;
    /// Asks for a load now, of anything but a banner.
    void TriggerAd(const AdType* adType, const OptionalText& placement = {});
    void ShowMediationDebugger() const;
    void SetExtraParameterForMaxAd(const AdType* adType, const std::string& key, const std::string& value) const;

    static bool ShouldShowConsentDialog();
    static void SetHasUserConsent(bool isConsent);
    void ShowConsentDialog();

    /// Takes away every ad but the rewarded videos.
    void UpdateRemoveAdStatus();
    /// Loads the unit again after 2, 4, 8 and so on up to 64 seconds, and gives up at the ninth call in a row.
    void ReloadAfterLoadingFailed(const Data::AdConfig::Unit& unit);

    void SetAdjustTokens(const Bridges::WexAdjustTokens& adjustTokens) const;
    void SetLoggerEnable(bool enableLogger) const;
    void SetInterstitialReloadAfterFailed(const AdType::Interstitial* adType, bool reload) const;
    void SetRvReloadAfterFailed(const AdType::RewardedVideo* adType, bool reload) const;
    void ReportShowAdLimitedByClient(const AdType* adType, const OptionalText& limitation,
                                     const OptionalText& placement) const;
    int GetFrequencyOfEvent(Constants::CountedEvent eventIndex) const;
    double GetLtAdValue() const;

    // The state of a unit. An unknown one is idle.
    bool IsIdleStatus(const std::string& id) const { return StatusOf(id) == Status::Idle; }
    bool IsLoadingStatus(const std::string& id) const { return StatusOf(id) == Status::Loading; }
    bool IsSuccessStatus(const std::string& id) const { return StatusOf(id) == Status::Success; }
    bool IsShowingStatus(const std::string& id) const { return StatusOf(id) == Status::Showing; }
    bool IsShownStatus(const std::string& id) const { return StatusOf(id) == Status::Shown; }
    bool IsFailedStatus(const std::string& id) const { return StatusOf(id) == Status::Failed; }
    bool IsNeedToLoadAd(const std::string& id) const {
        return IsIdleStatus(id) || IsShownStatus(id) || IsFailedStatus(id);
    }
    void SetIdleStatus(const std::string& id) { _loadKeyValues[id] = Status::Idle; }
    void SetLoadingStatus(const std::string& id) { _loadKeyValues[id] = Status::Loading; }
    void SetSuccessStatus(const std::string& id) { _loadKeyValues[id] = Status::Success; }
    void SetShowingStatus(const std::string& id) { _loadKeyValues[id] = Status::Showing; }
    void SetShownStatus(const std::string& id) { _loadKeyValues[id] = Status::Shown; }
    void SetFailedStatus(const std::string& id) { _loadKeyValues[id] = Status::Failed; }

    static inline PlainEvent OnSdkInitSuccessCallBack;

    static inline UnitEvent BannerLoadedSuccessCallBack;
    static inline FailureEvent BannerLoadedFailedCallBack;
    static inline UnitEvent BannerAdClickedCallback;
    static inline UnitEvent BannerAdCollapsedCallback;
    static inline UnitEvent BannerAdExpandedCallabck;

    static inline UnitEvent MrecLoadedSuccessCallBack;
    static inline FailureEvent MrecLoadedFailedCallBack;
    static inline UnitEvent MrecAdClickedCallback;
    static inline UnitEvent MrecAdCollapsedCallback;
    static inline UnitEvent MrecAdExpandedCallabck;

    static inline UnitEvent InterstitialLoadedSuccessCallBack;
    static inline FailureEvent InterstitialLoadedFailedCallBack;
    static inline FailureEvent InterstitialPlayFailedCallBack;
    static inline UnitEvent InterstitialOpenedCallBack;
    static inline UnitEvent InterstitialClosedCallBack;
    static inline UnitEvent InterstitialShownCallBack;
    static inline UnitEvent InterstitialClickedCallBack;

    static inline UnitEvent RewardedVideoLoadedSuccessCallBack;
    static inline FailureEvent RewardedVideoLoadedFailedCallBack;
    static inline UnitEvent RewardedVideoPlaySuccessCallBack;
    static inline UnitEvent RewardedVideoClickCallBack;
    static inline FailureEvent RewardedVideoPlayFailedCallBack;
    static inline RewardEvent RewardedVideoGetRewardCallBack;
    static inline UnitEvent RewardedVideoCloseCallBack;
    static inline UnitEvent RewardedVideoOpenedCallBack;

    // Only after ShowConsentDialog.
    static inline PlainEvent GdprAcceptedCallback;
    static inline PlainEvent GdprRejectCallback;
    static inline PlainEvent GdprUnsetCallback;

private:
    using Status = Constants::LoadAdStatus;

    static constexpr int AutoFailedToRetryCountLimited = 8;

    WexAdHandler() = default;

    Status StatusOf(const std::string& id) const;
    /// Logs it when the SDK is not.
    bool CheckReady() const;
    Data::AdConfig::Unit ReadyUnit(const AdType* adType) const;
    bool IsLoaded(const Data::AdData& unit) const;

    void OnSdkInitializedCallback();
    void LoadOtherAdsAfterBannerResult();
    void Load(const Data::AdData& unit, const OptionalText& placement = {});
    void LoadInterstitial(const std::string& id, const OptionalText& placement = {});
    void LoadRewardedVideo(const std::string& id, const OptionalText& placement = {});
    void Reload(const Data::AdData& unit, const OptionalText& placement);
    void CancelReload(const std::string& id);

    // In WexAdHandlerListeners.cpp.
    void AttachInterstitialListeners();
    void AttachBannerListeners();
    void AttachMRecListeners();
    void AttachRewardedListeners();
    void AttachConsentListeners();
    /// Subscribes until Reset, and answers how to unsubscribe.
    template <class Event>
    std::function<void()> Listen(Event& event, typename Event::Subscriber listener);
    /// Subscribes until UpdateRemoveAdStatus.
    template <class Event>
    void ListenWhileEnabled(Event& event, typename Event::Subscriber listener);
    void OnRewardedClosed(const std::string& id);

    bool _isInitSuccess = false;
    bool _enableAd = true;
    bool _shouldLoadOtherAdsAfterBannerResult = false;
    std::map<std::string, Data::ReloadAdData> _autoReloadDict;
    RewardedCallback _rvRewardedCallBack;
    bool _tempRvRewardedGotten = false;
    std::map<std::string, Status> _loadKeyValues;
    std::vector<std::function<void()>> _detachActions;
    std::vector<std::function<void()>> _subscriptions;
};

}  // namespace WexSdk::Scripts
