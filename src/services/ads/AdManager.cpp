/*
 * Drives the ad bridge for the game. Startup runs InitSDK, which waits for the remote values,
 * picks the mediation and starts the bridge; the success event then settles consent and sets up
 * the app-open plugin. Interstitials have to pass a level test and a time test, and the time test
 * measures from _lastAdTime, which rewarded videos reset as well. A rewarded video is awaited in a
 * coroutine that polls for a loaded ad, with _videoRequests telling an overtaken wait to stop.
 * Separately, fetched remote values are handed to the bridge on a task thread.
 */
#include "services/ads/AdManager.h"

#include "adsdk/WexAdHandler.h"
#include "adsdk/bridges/WexAdjustTokens.h"
#include "adsdk/bridges/WexSdkAndroid.h"
#include "adsdk/constants/WexAdEvents.h"
#include "adsdk/constants/WexRemoteConfigKeys.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "framework/enums/EnumExtention.h"
#include "framework/utils/LogUtils.h"
#include "framework/utils/TimeUtils.h"
#include "services/ads/PublisherPlugins.h"
#include "services/analytics/AdjustTokens.h"
#include "services/analytics/FirebaseManager.h"
#include "services/analytics/RemoteConfigKeys.h"
#include "services/analytics/ThinkingData.h"
#include "shell/Managers.h"
#include "shell/Utils.h"
#include "shell/player/UserDataManager.h"
#include "shell/ui/Panel.h"
#include "shell/ui/Toast.h"

using namespace Engine;
using namespace WexSdk::Scripts::Bridges;
using namespace WexSdk::Scripts::Constants;
using namespace WexSdk::Scripts::Data;
using WexSdk::Scripts::WexAdHandler;

namespace {

/// A rewarded video is looked for this often, a second apart.
constexpr int REWARD_VIDEO_CHECKS = 8;

// Static because it is filled before the start-up. It is read when the SDK reports success.
AdManager::OpenAdUnits s_openAdUnits;

// A unit without a name makes value() throw.
std::string NameOf(AdUnit unit) {
    return std::string(EnumExtention::Str(unit).value());
}

// A first level of 5 lets index 5 through and holds back 4. The app-open check applies the same
// limit.
bool HasPlayedEnoughForAds() {
    const int firstLevel = Managers::Firebase()->GetIntRemoteConfig(RemoteConfigKeys::FIRST_INTERSTITIAL);
    return Managers::UserData()->CurrentPuzzleIndex() >= firstLevel;
}

/// In seconds.
int IntervalOf(AdUnit unit) {
    const FirebaseManager& firebase = *Managers::Firebase();
    switch (unit) {
    case AdUnit::GameEnter: return firebase.GetIntRemoteConfig(RemoteConfigKeys::INTERSTITIAL_INTERVAL_ENTER);
    case AdUnit::GameFinish: return firebase.GetIntRemoteConfig(RemoteConfigKeys::INTERSTITIAL_INTERVAL_DONE);
    case AdUnit::GameRestart: return firebase.GetIntRemoteConfig(RemoteConfigKeys::INTERSTITIAL_INTERVAL_RETRY);
    // Even with 0 the clock must have moved on by a second since the last ad, as IsIntervalOver
    // asks for more than the interval.
    default: return 0;
    }
}

WexAdjustTokens RevenueTokens() {
    return WexAdjustTokens::Builder()
        .TokenOfTop10(AdjustTokens::Of(WexAdEvents::EventTop10))
        .TokenOfTop20(AdjustTokens::Of(WexAdEvents::EventTop20))
        .TokenOfTop30(AdjustTokens::Of(WexAdEvents::EventTop30))
        .TokenOfTop40(AdjustTokens::Of(WexAdEvents::EventTop40))
        .TokenOfTop50(AdjustTokens::Of(WexAdEvents::EventTop50))
        .TokenOfTop60(AdjustTokens::Of(WexAdEvents::EventTop60))
        .TokenOfTotalAdsRevenue001(AdjustTokens::Of(WexAdEvents::EventTotalAdsRevenue))
        .TokenOfAdImpressionRevenue(AdjustTokens::Of(WexAdEvents::EventADImpressionRevenue))
        .Build();
}

void OpenGdprPanel(Ref<SceneObject> canvas) {
    Utils::InstantiateFromCommonAb("GdprPanel", canvas);
}

}  // namespace

void AdManager::SetOpenAdUnits(OpenAdUnits units) {
    s_openAdUnits = std::move(units);
}

// Reports Started at once, although InitSDK may go on waiting for many frames, so this status does
// not mean that ads can be shown yet.
void AdManager::Startup() {
    Object().SetName("AdManager");
    // Else the task thread below could be the first to use the bridge, and would make its receiver there.
    WexSdkAndroid::Bind();
    Managers::Firebase()->RemoteConfigFetched.Subscribe(OnRemoteConfigFetched);
    Run(InitSDK());
    _status = ManagerStatus::Started;
}

Sequence AdManager::InitSDK() {
    // Comes before the wait and before the bridge is started, so that its success event cannot be
    // missed.
    SubscribeToAdHandler();
    // Ready alone is not enough: for up to a frame after that, every remote value still reads as 0.
    while (!Managers::Firebase()->HasRemoteConfig())
        co_await NextFrame();

    const int style = Managers::Firebase()->GetIntRemoteConfig(WexRemoteConfigKeys::AdMediationPlatform);
    const Mediation platform = Extensions::RemoteConfig2Mediation(style);
    Log::Info("Using mediation: {0}", Extensions::ToString(platform));
    // Chosen once per start-up: a different value fetched later does not change the platform of
    // the running bridge.
    WexSdkAndroid::SetDefaultMediation(platform);
    WexAdHandler::Instance().InitSDK(true);
    WexAdHandler::Instance().SetAdjustTokens(RevenueTokens());
    SetupTAPlugin();
}

void AdManager::SubscribeToAdHandler() {
    // The events differ in their arguments, so the lambda accepts and drops whatever they pass.
    // Owned ties the handlers to this component, because the events are not its own and can
    // outlive it.
    const auto on = [this](auto& event, std::function<void()> action) {
        event.Subscribe(Owned(this, [action](const auto&... /*details*/) { action(); }));
    };
    on(WexAdHandler::OnSdkInitSuccessCallBack, [this] { OnSdkInitSuccessCallBack(); });
    // Whichever way a load ends, the banner is asked to show, so no caller has to follow up on
    // RequestBanner.
    on(WexAdHandler::BannerLoadedSuccessCallBack, [this] { ShowBanner(); });
    on(WexAdHandler::BannerLoadedFailedCallBack, [this] { ShowBanner(); });
    on(WexAdHandler::InterstitialShownCallBack, [this] { OnEventHandler_InterstitialShownCallBack.Emit(); });
    on(WexAdHandler::InterstitialClosedCallBack, [this] {
        // Restarted before the signal, so a listener that asks for another ad at once is already
        // held to the new interval.
        RestartInterval();
        OnEventHandler_InterstitialClosedCallBack.Emit();
    });
    // A rewarded video thus puts off the next interstitial too.
    on(WexAdHandler::RewardedVideoPlaySuccessCallBack, [this] { RestartInterval(); });
}

void AdManager::SetupTAPlugin() {
    TAPlugin::Initialize(ThinkingData::GetAppId());
}

void AdManager::OnSdkInitSuccessCallBack() {
    Log::Info("OnSdkInitSuccess");
    // A dialog opened here is not waited for; the app-open plugin is set up right after it.
    if (ShouldShowConsentDialog()) SettleConsent();
    OpenAd::InitOpenAdPlugin(s_openAdUnits.admobId, s_openAdUnits.maxId);
}

// A stored answer is passed on without asking again. Otherwise the dialog needs the canvas of the
// game scene, and outside that scene the flag keeps the request until ShowPendingGdprDialog is
// called with a canvas.
void AdManager::SettleConsent() {
    const GDPRStatus status = Managers::UserData()->GdprStatus();
    if (status == GDPRStatus::Accepted || status == GDPRStatus::Rejected) {
        SetHasUserConsent(status == GDPRStatus::Accepted);
    } else if (Utils::IsInGameScene()) {
        OpenGdprPanel(Scene::Find("GameCanvas"));
    } else {
        _isPendingShowGdpr = true;
    }
}

bool AdManager::ShowPendingGdprDialog(Ref<SceneObject> canvas) {
    if (_isPendingShowGdpr) OpenGdprPanel(canvas);
    return _isPendingShowGdpr;
}

void AdManager::SetHasUserConsent(bool isConsent) {
    WexAdHandler::SetHasUserConsent(isConsent);
}

bool AdManager::ShouldShowConsentDialog() {
    return WexAdHandler::ShouldShowConsentDialog();
}

// Works with the manager it is given and the bridge alone. As it runs on a task thread and takes
// no lock, it must not touch the fields that the per-frame code uses.
void AdManager::OnRemoteConfigFetched(const FirebaseManager& firebase) {
    using namespace WexRemoteConfigKeys;
    LogUtils::Log("OnRemoteConfigFetched");
    const auto number = [&firebase](std::string_view key) { return firebase.GetDoubleRemoteConfig(key); };
    WexSdkAndroid::SetTopValues(number(AdValueRemoteConfigTop10), number(AdValueRemoteConfigTop20),
                                number(AdValueRemoteConfigTop30), number(AdValueRemoteConfigTop40),
                                number(AdValueRemoteConfigTop50), number(AdValueRemoteConfigTop60));
    WexSdkAndroid::SetEventLevel(firebase.GetIntRemoteConfig(AdSdkEventLevel));
    WexSdkAndroid::SetDeepUserLevel(firebase.GetIntRemoteConfig(DepthUserLevel));
    WexSdkAndroid::SetAllowedKeywordType(firebase.GetIntRemoteConfig(AdSdkKeywordType));
    WexSdkAndroid::SetAdLtvMedium(number(AdSdkLtvMedium));
    WexSdkAndroid::SetAdLtvHigh(number(AdSdkLtvHigh));
}

void AdManager::ShowBanner() {
    WexAdHandler::Instance().ShowAd(AdType::Banner::Default);
}

// Being refused and having no ad loaded both return without a signal, so a caller cannot rely on
// the closed signal to carry on. The missing ad is reported to the bridge, the refusal is just
// logged.
void AdManager::ShowInterstitial(AdUnit unit) {
    _interstitialUnit = unit;
    if (!HasPlayedEnoughForAds() || !IsIntervalOver(unit)) return Log::Info("Interstitial not show due to frq control");

    if (!WexAdHandler::Instance().IsAdLoaded(AdType::Interstitial::Default)) {
        const std::string id = AdConfig::GetAdData(AdType::Interstitial::Default)->Id;
        return WexSdkAndroid::ReportShowAdLimitedByClient(id, "NotReady", std::nullopt);
    }
    WexAdHandler::Instance().ShowAd(AdType::Interstitial::Default, NameOf(_interstitialUnit));
    // Counts from the showing until the close restarts it: with an interval of 30, an ad shown at
    // 1000 and closed at 1040 keeps the next one back until 1071.
    RestartInterval();
}

// A negative interval turns the unit's interstitials off. As _lastAdTime starts at 0, time does
// not hold back the first one.
bool AdManager::IsIntervalOver(AdUnit unit) const {
    const int interval = IntervalOf(unit);
    return interval >= 0 && TimeUtils::GetUnixTimestamp() - _lastAdTime > interval;
}

void AdManager::RestartInterval() {
    _lastAdTime = TimeUtils::GetUnixTimestamp();
}

void AdManager::ShowRewardVideo(AdUnit unit, Owner owner, RewardCallback callback) {
    _rewardUnit = unit;
    // The callback is bound to its owner here, so the coroutine can call it on every path without
    // checking whether the owner is still there.
    Run(AwaitRewardVideo(owner, Owned(owner, std::move(callback))));
}

Sequence AdManager::AwaitRewardVideo(Owner owner, RewardCallback callback) {
    const AdType* video = AdType::RewardedVideo::MainRewarded;
    WexAdHandler& handler = WexAdHandler::Instance();
    // A result panel can open over the loading popup, and ask for a video of its own.
    const int request = ++_videoRequests;
    // The requests share one popup field, so the older popup has to go before a new one takes its
    // place.
    if (_videoLoadingPopup) _videoLoadingPopup->Destroy();
    if (!handler.IsAdLoaded(video)) {
        _videoLoadingPopup = Utils::ShowLoadingRv();
        handler.TriggerAd(video);
    }

    int tries = 0;
    // A video that is already loaded skips the loop with tries at 0. One that arrives during the
    // third second ends it with tries at 3, still below 8, and is shown.
    while (tries < REWARD_VIDEO_CHECKS && !handler.IsAdLoaded(video) && !owner.IsOutlived()) {
        Log::Info("wait a second and retry {0}", tries++);
        co_await Seconds(1);
        // If request 2 came while request 1 slept, request 1 finds the counter at 2 and gives up.
        // It leaves the popup alone, which by now belongs to request 2.
        if (request != _videoRequests) co_return callback(false);
    }
    Panel::DestroyPanel(_videoLoadingPopup);
    // Nobody should have to watch a video that can no longer pay.
    if (owner.IsOutlived() || Utils::IsChangingScene()) co_return callback(false);

    if (tries < REWARD_VIDEO_CHECKS) {
        // The unit is read only now, so SetRewardUnit can still change it during the wait.
        handler.ShowAd(video, NameOf(_rewardUnit), std::move(callback));
    } else {
        // Without a canvas there is no toast, but the callback still gets its false.
        if (const Ref<SceneObject> canvas = Utils::GetCurrentUiCanvas())
            Toast::Show("LoadAdFailedToast-Content", canvas);
        callback(false);
    }
}

void AdManager::SetGameLevel(int level) {
    WexSdkAndroid::SetGameLevel(level);
}

// Sends 0 or 4. Only the level decides; the time since the last ad plays no part.
void AdManager::CheckOpenAdRestriction() {
    using enum OpenAdRestriction;
    CallBridge::SendIntResult(static_cast<int>(HasPlayedEnoughForAds() ? NoRestriction : NotFinishEnoughGames));
}

void AdManager::TriggerAD() {
    WexAdHandler::Instance().TriggerAd(nullptr);
}

void AdManager::RequestBanner() {
    WexAdHandler::Instance().TriggerAd(AdType::Banner::Default);
}

// The same as RequestBanner. Both names are registered for calls by name, so both have to remain.
void AdManager::LoadBanner() {
    RequestBanner();
}

void AdManager::HideBanner() {
    WexAdHandler::Instance().HideAd(AdType::Banner::Default);
}

bool AdManager::BannerLoaded() const {
    return WexAdHandler::Instance().IsAdLoaded(AdType::Banner::Default);
}

void AdManager::ShowMediationDebugger() {
    WexAdHandler::Instance().ShowMediationDebugger();
}
