/*
 * Stands between the game and the ad plugin. Requests name an ad type, which is resolved to a
 * configured unit, and the unit's recorded state decides whether a load goes out. Once the plugin
 * reports that it is ready, one kind is loaded first and the others follow later; failed loads
 * come back through a timer with growing waits. Banners and MRecs count as loaded by the state
 * kept here, while for full-screen ads the plugin itself is asked.
 */
#include "adsdk/WexAdHandler.h"

#include <algorithm>
#include <utility>

#include "adsdk/bridges/WexSdkAndroid.h"
#include "adsdk/bridges/WexSdkCallbacks.h"
#include "adsdk/utils/WexLogger.h"
#include "framework/utils/ScheduleThread.h"

namespace WexSdk::Scripts {

using namespace Data;
using namespace Utils;
using Bridges::WexSdkAndroid;

namespace {

/// The longest wait before a reload is 2 to this power, in seconds.
constexpr int MAX_RELOAD_EXPONENT = 6;

void Hide(const AdData& unit) {
    if (unit.Kind() == AdKind::Banner) WexSdkAndroid::HideBanner(unit.Id);
    if (unit.Kind() == AdKind::MRec) WexSdkAndroid::HideMRec(unit.Id);
}

void Destroy(const AdData& unit) {
    switch (unit.Kind()) {
    case AdKind::Banner: return WexSdkAndroid::DestroyBanner(unit.Id);
    case AdKind::MRec: return WexSdkAndroid::DestroyMRec(unit.Id);
    case AdKind::Interstitial: return WexSdkAndroid::DestroyInterstitial(unit.Id);
    case AdKind::RewardedVideo: return WexSdkAndroid::DestroyRv(unit.Id);
    }
}

}  // namespace

WexAdHandler& WexAdHandler::Instance() {
    static WexAdHandler handler;
    return handler;
}

// The unsubscribing has to come first, because the assignment below replaces the list that holds
// the ways to do it. The static events are not members of the instance, so the assignment leaves
// them as they are.
void WexAdHandler::Reset() {
    WexAdHandler& handler = Instance();
    for (const auto& detach : handler._subscriptions) {
        detach();
    }
    handler = WexAdHandler();
    WexLogger::LogEnabled = false;
    WexSdkAndroid::Unbind();
}

void WexAdHandler::InitSDK(bool enableAd) {
    _enableAd = enableAd;
    if (enableAd) {
        AttachInterstitialListeners();
        AttachBannerListeners();
        AttachMRecListeners();
    }
    AttachRewardedListeners();
    _isInitSuccess = false;
    // Subscribed before the plugin is started, so that an answer given during the start is not
    // missed.
    Listen(Bridges::WexSdkCallbacks::OnSdkInitializedCallback, [this] { OnSdkInitializedCallback(); });
    WexSdkAndroid::InitializeSdk();
}

// Clears the state of the current units before any load, since a unit still marked as loading or
// loaded would be refused. Units of the other mediation are destroyed. With ads off no banner will
// be loaded, so rewarded videos go first.
void WexAdHandler::OnSdkInitializedCallback() {
    _shouldLoadOtherAdsAfterBannerResult = true;
    _isInitSuccess = true;
    for (const AdConfig::Unit& unit : AdConfig::CurrMediationAdUnitConfigArray()) {
        SetIdleStatus(unit->Id);
    }
    for (const AdConfig::Unit& unit : AdConfig::OppMediationAdUnitConfigArray()) {
        Destroy(*unit);
    }

    // The banner is needed first, so the heavier formats wait for its result.
    const AdKind firstKind = _enableAd ? AdKind::Banner : AdKind::RewardedVideo;
    for (const AdConfig::Unit& unit : AdConfig::CurrMediationAdUnitConfigArray()) {
        if (unit->Kind() == firstKind) Load(*unit);
    }
    OnSdkInitSuccessCallBack.Raise();
}

void WexAdHandler::LoadOtherAdsAfterBannerResult() {
    // The exchange lets only the first call after initialization through; later banner results
    // start nothing here.
    if (!std::exchange(_shouldLoadOtherAdsAfterBannerResult, false)) return;
    for (const AdConfig::Unit& unit : AdConfig::CurrMediationAdUnitConfigArray()) {
        if (unit->Kind() != AdKind::Banner) Load(*unit);
    }
}

// The state turns to loading before the plugin is called, so a second request for the same unit is
// dropped until that state changes. The casts below rely on the kind matching the unit's real
// type.
void WexAdHandler::Load(const AdData& unit, const OptionalText& placement) {
    if (unit.Kind() == AdKind::Interstitial) return LoadInterstitial(unit.Id, placement);
    if (unit.Kind() == AdKind::RewardedVideo) return LoadRewardedVideo(unit.Id, placement);

    if (!_enableAd || !IsNeedToLoadAd(unit.Id)) return;
    SetLoadingStatus(unit.Id);
    if (unit.Kind() == AdKind::Banner) {
        WexSdkAndroid::LoadBanner(unit.Id, static_cast<const BannerData&>(unit).BannerPosition, placement);
    } else {
        WexSdkAndroid::LoadMRec(unit.Id, static_cast<const MRecData&>(unit).MrecPosition, placement);
    }
}

void WexAdHandler::LoadInterstitial(const std::string& id, const OptionalText& placement) {
    if (!_enableAd || !IsNeedToLoadAd(id)) return;
    SetLoadingStatus(id);
    WexSdkAndroid::LoadInterstitial(id, placement);
}

void WexAdHandler::LoadRewardedVideo(const std::string& id, const OptionalText& placement) {
    // Does not look at `_enableAd`, as rewarded videos stay in use without the other ads. A video
    // that the plugin already holds is not requested again, whatever state is recorded here.
    if (!IsNeedToLoadAd(id) || WexSdkAndroid::IsRvReady(id)) return;
    SetLoadingStatus(id);
    WexSdkAndroid::LoadRv(id, placement);
}

void WexAdHandler::ShowAd(const AdType* adType, const OptionalText& placement, RewardedCallback rvRewardedCallBack) {
    const AdConfig::Unit unit = ReadyUnit(adType);
    if (!unit) return;
    switch (unit->Kind()) {
    case AdKind::Banner: return WexSdkAndroid::ShowBanner(unit->Id, placement);
    case AdKind::MRec: return WexSdkAndroid::ShowMRec(unit->Id, placement);
    case AdKind::Interstitial:
        if (!IsLoaded(*unit)) return;
        SetShowingStatus(unit->Id);
        return WexSdkAndroid::ShowInterstitial(unit->Id, placement);
    case AdKind::RewardedVideo:
        // The reward flag and the callback are replaced before the check for a loaded video. A
        // call that shows nothing therefore still drops the earlier callback and leaves its own
        // waiting.
        _tempRvRewardedGotten = false;
        _rvRewardedCallBack = std::move(rvRewardedCallBack);
        if (!IsLoaded(*unit)) return;
        SetShowingStatus(unit->Id);
        return WexSdkAndroid::ShowRv(unit->Id, placement);
    }
}

void WexAdHandler::HideAd(const AdType* adType) {
    if (const AdConfig::Unit unit = ReadyUnit(adType)) Hide(*unit);
}

void WexAdHandler::DestroyAd(const AdType* adType) {
    // Testing the flag first keeps a call before initialization quiet, where ReadyUnit would log
    // an error.
    const AdConfig::Unit unit = _isInitSuccess ? ReadyUnit(adType) : nullptr;
    if (!unit) return;
    // An MRec that is still loading is left alone, while a banner goes in any state. Back at idle,
    // the unit may be loaded again. Full-screen ads are not destroyed here.
    if (unit->Kind() == AdKind::Banner || (unit->Kind() == AdKind::MRec && !IsLoadingStatus(unit->Id))) {
        Destroy(*unit);
        SetIdleStatus(unit->Id);
    }
}

bool WexAdHandler::IsAdLoaded(const AdType* adType) const {
    const AdConfig::Unit unit = _isInitSuccess ? ReadyUnit(adType) : nullptr;
    return unit && IsLoaded(*unit);
}

bool WexAdHandler::IsLoaded(const AdData& unit) const {
    if (unit.Kind() == AdKind::Interstitial) return WexSdkAndroid::IsInterstitialReady(unit.Id);
    if (unit.Kind() == AdKind::RewardedVideo) return WexSdkAndroid::IsRvReady(unit.Id);
    return IsSuccessStatus(unit.Id);
}

void WexAdHandler::TriggerAd(const AdType* adType, const OptionalText& placement) {
    const AdConfig::Unit unit = ReadyUnit(adType);
    if (!unit) return;
    // Drops the waiting retry together with its count, so a failure after this starts again at the
    // shortest wait.
    CancelReload(unit->Id);
    Reload(*unit, placement);
}

void WexAdHandler::Reload(const AdData& unit, const OptionalText& placement) {
    if (unit.Kind() != AdKind::Banner && !IsLoaded(unit)) Load(unit, placement);
}

void WexAdHandler::CancelReload(const std::string& id) {
    if (const auto record = _autoReloadDict.extract(id)) record.mapped().getCurrentSource().request_stop();
}

// The record outlives its timer, because it carries the count of retries from one failure to the
// next. The count is read before CancelReload, which removes the record. At the limit no new
// record is made, so a later failure counts from zero.
void WexAdHandler::ReloadAfterLoadingFailed(const AdConfig::Unit& unit) {
    WexLogger::D("ReloadAfterLoadingFailed, adUnitId:" + unit->Id);
    int count = 0;
    if (const auto record = _autoReloadDict.find(unit->Id); record != _autoReloadDict.end()) {
        count = record->second.getCurrentCount();
        WexLogger::D(fmt::format("ReloadAfterLoadingFailed, adUnitId:{0}; reloadAdData:{1} ; currentCount:{2}",
                                 unit->Id, record->second.ToString(), count));
        CancelReload(unit->Id);
    }
    if (count >= AutoFailedToRetryCountLimited) return;

    // A count of 0 gives 1 << 1, or 2 seconds, and 4 gives 32. From 5 on the exponent stays at 6,
    // so the wait stays at 64.
    const auto seconds = static_cast<float>(1 << std::min(MAX_RELOAD_EXPONENT, count + 1));
    // try_emplace keeps an existing entry, so the old record must be gone by now. The unit is
    // captured by value, as the timer runs after this call has returned.
    _autoReloadDict.try_emplace(unit->Id, count + 1,
                                ScheduleThread::Delay(seconds, [this, unit] { Reload(*unit, {}); }));
}

void WexAdHandler::UpdateRemoveAdStatus() {
    // Only the first call with ads on goes further. From then on Load refuses everything but
    // rewarded videos.
    if (!std::exchange(_enableAd, false)) return;
    // The listeners go before the ads do, so they no longer react to what hiding and destroying
    // may raise.
    for (const auto& detach : std::exchange(_detachActions, {})) {
        detach();
    }
    for (const AdConfig::Unit& unit : AdConfig::CurrMediationAdUnitConfigArray()) {
        if (unit->Kind() != AdKind::Banner && unit->Kind() != AdKind::MRec) continue;
        Hide(*unit);
        Destroy(*unit);
    }
}

void WexAdHandler::ShowMediationDebugger() const {
    if (CheckReady()) WexSdkAndroid::ShowMediationDebugger();
}

void WexAdHandler::SetExtraParameterForMaxAd(const AdType* adType, const std::string& key,
                                             const std::string& value) const {
    const AdConfig::Unit unit = ReadyUnit(adType);
    if (!unit) return;
    switch (unit->Kind()) {
    case AdKind::Banner: return WexSdkAndroid::SetBannerExtraParametersForMax(unit->Id, key, value);
    case AdKind::MRec: return WexSdkAndroid::SetMRecExtraParametersForMax(unit->Id, key, value);
    case AdKind::Interstitial: return WexSdkAndroid::SetInterstitialExtraParametersForMax(unit->Id, key, value);
    case AdKind::RewardedVideo: return WexSdkAndroid::SetRewardedExtraParametersForMax(unit->Id, key, value);
    }
}

bool WexAdHandler::ShouldShowConsentDialog() {
    return WexSdkAndroid::ShouldShowConsentDialog();
}

void WexAdHandler::SetHasUserConsent(bool isConsent) {
    WexSdkAndroid::SetHasUserConsent(isConsent);
}

void WexAdHandler::ShowConsentDialog() {
    // Attached before the dialog opens, so that its answer finds a listener.
    AttachConsentListeners();
    WexSdkAndroid::ShowConsentDialog();
}

void WexAdHandler::SetAdjustTokens(const Bridges::WexAdjustTokens& adjustTokens) const {
    WexSdkAndroid::SetAdjustTokens(adjustTokens);
}

void WexAdHandler::SetLoggerEnable(bool enableLogger) const {
    WexLogger::LogEnabled = enableLogger;
    WexSdkAndroid::EnableAdLog(enableLogger);
}

void WexAdHandler::SetInterstitialReloadAfterFailed(const AdType::Interstitial* adType, bool reload) const {
    // Looks the unit up directly instead of through ReadyUnit, so this can be set before the SDK
    // is ready.
    if (const auto unit = AdConfig::GetAdData(adType))
        WexSdkAndroid::SetInterstitialReloadAfterFailed(unit->Id, reload);
}

void WexAdHandler::SetRvReloadAfterFailed(const AdType::RewardedVideo* adType, bool reload) const {
    if (const auto unit = AdConfig::GetAdData(adType)) WexSdkAndroid::SetRVReloadAfterFailed(unit->Id, reload);
}

void WexAdHandler::ReportShowAdLimitedByClient(const AdType* adType, const OptionalText& limitation,
                                               const OptionalText& placement) const {
    if (const auto unit = AdConfig::GetAdData(adType)) {
        WexSdkAndroid::ReportShowAdLimitedByClient(unit->Id, limitation, placement);
    }
}

int WexAdHandler::GetFrequencyOfEvent(Constants::CountedEvent eventIndex) const {
    return WexSdkAndroid::GetFrequencyOfEvent(eventIndex);
}

double WexAdHandler::GetLtAdValue() const {
    return WexSdkAndroid::GetLtAdValue();
}

// Looks up without inserting, so asking about an unknown unit leaves no entry. An empty id is idle
// even if a state was stored under it.
WexAdHandler::Status WexAdHandler::StatusOf(const std::string& id) const {
    const auto found = _loadKeyValues.find(id);
    return id.empty() || found == _loadKeyValues.end() ? Status::Idle : found->second;
}

bool WexAdHandler::CheckReady() const {
    if (!_isInitSuccess) WexLogger::E("QuorvSDK not initialize,please call InitSDK first.");
    return _isInitSuccess;
}

AdConfig::Unit WexAdHandler::ReadyUnit(const AdType* adType) const {
    // Readiness is tested first, so a call made too early is logged even when the type is null.
    return CheckReady() && adType != nullptr ? AdConfig::GetAdData(adType) : nullptr;
}

}  // namespace WexSdk::Scripts
