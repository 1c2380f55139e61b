/*
 * Fills the hooks in Upcalls with functions that reach the game's managers and controllers.
 * InstallManagerRoster() does not enlist a manager itself: that happens when the enlistManagers
 * hook is called, the common managers before the project's own.
 */
#include "app/ManagerRoster.h"

#include "adsdk/bridges/WexSdkAndroid.h"
#include "app/Settings.h"
#include "city/BuildAudioEffects.h"
#include "city/BuildController.h"
#include "city/BuildManager.h"
#include "game/board/GameController.h"
#include "game/level/format/LevelFormat.h"
#include "game/store/PuzzleStore.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/FirebaseManager.h"
#include "services/server/AccountManager.h"
#include "services/server/NetworkManager.h"
#include "services/server/UpdateManager.h"
#include "shell/Managers.h"
#include "shell/Upcalls.h"
#include "shell/audio/AudioManager.h"
#include "shell/audio/VibrationManager.h"
#include "shell/locale/LocalizationManager.h"
#include "shell/player/UserDataManager.h"
#include "skins/SkinManager.h"
#include "skins/materials/MaterialExCacheMgr.h"
#include "skins/materials/S_MaterialPropertyColorSetter.h"

namespace {

void InitialiseSubsystems() {
    EnumExtention::MapEnum<EThemeComp>();
    Kestrane::Script::Utils::S_MaterialPropertyColorSetter::S_Init();
}

/// Analytics must come before the player data, whose migration reads the install version that it records.
void EnlistCommonManagers(Managers& managers) {
    managers.Enlist<NetworkManager>();
    managers.Enlist<AccountManager>();
    managers.Enlist<AnalyticsManager>();
    managers.Enlist<UpdateManager>();
    managers.Enlist<FirebaseManager>();
    managers.Enlist<UserDataManager>();
    managers.Enlist<LocalizationManager>();
    managers.Enlist<VibrationManager>();
}

void EnlistProjectManagers(Managers& managers, const Settings& settings) {
    // Relies on NetworkManager having been enlisted by EnlistCommonManagers(), which therefore
    // runs first.
    Managers::Network()->BASE_URL = settings.Text("game_server");

    managers.Enlist<PuzzleStore>();
    managers.Enlist<AudioManager>();
    managers.Enlist<AdManager>();
    managers.Enlist<SkinManager>();

    managers.Enlist<BuildManager>();
}

// The lambdas look their managers and controllers up when they are called, not here, so the hooks
// can be set before any manager exists.
void ConnectSubsystems(Upcalls& upcalls) {
    // Gives null while no puzzle controller is current, so callers have to test the result.
    upcalls.puzzleCanvas = [] {
        const auto controller = GameController::Current();
        return controller ? controller->GameCanvas() : nullptr;
    };

    upcalls.releasePuzzleScene = [] {
        Kestrane::Script::Utils::MaterialExCacheMgr::Ins().ClearCachedMaterial(/*isForce=*/false);
        Managers::Skin()->ResetSkinMgr(/*isHard=*/false);
    };

    upcalls.cityCanvas = [] {
        const auto controller = BuildController::Current();
        return controller ? controller->ScreenCanvas() : nullptr;
    };
    // Needs BuildManager to be enlisted by the time it is called; both numbers are read afresh on
    // each call.
    upcalls.cityProgress = [] {
        return Upcalls::CityProgress{Managers::Build()->GetCurrentCityId(), Managers::Build()->GetAllUpgradeCount()};
    };
    // assign() replaces the list, so installing twice does not double the sounds.
    upcalls.citySounds.assign(BuildAudioEffects::ALL.begin(), BuildAudioEffects::ALL.end());

    upcalls.logEvent = [](std::string_view name, const AnalyticsParameters& parameters) {
        Managers::Analytics()->LogEvent(name, parameters);
    };
    upcalls.showPendingConsentDialog = [](Upcalls::Object canvas) {
        return Managers::Ads()->ShowPendingGdprDialog(canvas);
    };
    // Both connections share the one owner, and each action is moved into its own event.
    upcalls.watchInterstitials = [](Engine::Owner owner, Upcalls::Action onShown, Upcalls::Action onClosed) {
        Managers::Ads()->OnEventHandler_InterstitialShownCallBack.Connect(owner, std::move(onShown));
        Managers::Ads()->OnEventHandler_InterstitialClosedCallBack.Connect(owner, std::move(onClosed));
    };
    upcalls.lifetimeAdValue = WexSdk::Scripts::Bridges::WexSdkAndroid::GetLtAdValue;
}

}  // namespace

void InstallManagerRoster(const Settings& settings) {
    Upcalls& upcalls = Upcalls::Get();
    upcalls.registerLevelFormat = LevelFormat::RegisterResolver;
    upcalls.initialiseSubsystems = InitialiseSubsystems;
    // Captures a copy of the settings, because the hook can run after this function returns, and
    // the Game constructor's settings are a local that may be gone by then.
    upcalls.enlistManagers = [settings](Managers& managers) {
        EnlistCommonManagers(managers);
        EnlistProjectManagers(managers, settings);
    };
    ConnectSubsystems(upcalls);
}
