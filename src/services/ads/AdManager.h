#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "services/ads/AdUnit.h"
#include "shell/IGameManager.h"

class FirebaseManager;

/// Decides when and which ads show. It starts the ad bridge once Firebase is ready, keeps the banner up, rations
/// interstitials by level and by time, waits for rewarded videos and has consent asked for where it is needed.
class AdManager : public Engine::Component, public IGameManager {
public:
    enum class OpenAdRestriction { NoRestriction = 0, NotFinishEnoughGames = 4 };
    using RewardCallback = std::function<void(bool isRewarded)>;

    /// One unit for each mediation platform.
    struct OpenAdUnits {
        std::string admobId;
        std::string maxId;
    };

    /// Before the start-up.
    static void SetOpenAdUnits(OpenAdUnits units);

    ManagerStatus status() const override { return _status; }
    /// Renames its object "AdManager", the name by which the app-open plugin calls it.
    void Startup() override;

    void ShowBanner();
    /// Shows nothing in the first levels, too soon after the last ad, or when none is loaded.
    void ShowInterstitial(AdUnit unit);
    /// Calls back when the video closes, or with false after waiting eight seconds in vain for one to load.
    /// A later request also ends that wait. The callback is dropped if its owner is gone by then.
    void ShowRewardVideo(AdUnit unit, Engine::Owner owner, RewardCallback callback);
    void SetRewardUnit(AdUnit unit) { _rewardUnit = unit; }
    void SetGameLevel(int level);

    /// Opens the consent dialog if it fell due before the puzzle scene was up, and tells whether it did.
    bool ShowPendingGdprDialog(Engine::Ref<Engine::SceneObject> canvas);
    static void SetHasUserConsent(bool isConsent);
    static bool ShouldShowConsentDialog();

    /// The app-open plugin's question, which is answered through `CallBridge` before this returns.
    void CheckOpenAdRestriction();

    // For buttons and debugging.
    void TriggerAD();
    void RequestBanner();
    void LoadBanner();
    void HideBanner();
    bool BannerLoaded() const;
    void ShowMediationDebugger();

    Engine::Signal<> OnEventHandler_InterstitialShownCallBack;
    Engine::Signal<> OnEventHandler_InterstitialClosedCallBack;

private:
    Engine::Sequence InitSDK();
    void SubscribeToAdHandler();
    void OnSdkInitSuccessCallBack();
    void SettleConsent();
    static void SetupTAPlugin();
    /// Runs on a task thread.
    static void OnRemoteConfigFetched(const FirebaseManager& firebase);

    bool IsIntervalOver(AdUnit unit) const;
    void RestartInterval();
    Engine::Sequence AwaitRewardVideo(Engine::Owner owner, RewardCallback callback);

    ManagerStatus _status = ManagerStatus::Shutdown;
    AdUnit _interstitialUnit = AdUnit::GameEnter;
    int64_t _lastAdTime = 0;  ///< Unix seconds.
    AdUnit _rewardUnit = AdUnit::PuzzleRevive;
    int _videoRequests = 0;
    Engine::Ref<Engine::SceneObject> _videoLoadingPopup;
    bool _isPendingShowGdpr = false;
};
