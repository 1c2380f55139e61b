#include "app/ManagerRoster.h"

#include "app/Settings.h"
#include "game/level/format/LevelFormat.h"
#include "game/store/PuzzleStore.h"
#include "shell/Managers.h"
#include "shell/Upcalls.h"
#include "shell/audio/AudioManager.h"
#include "shell/audio/VibrationManager.h"
#include "shell/locale/LocalizationManager.h"
#include "shell/player/UserDataManager.h"

namespace {

void InitialiseSubsystems() {
    // PENDING(skins): map EThemeComp, MaterialCompEx::S_Init, S_MaterialPropertyColorSetter::S_Init
}

/// Analytics must come before the player data, whose migration reads the install version that it records.
void EnlistCommonManagers(Managers& managers) {
    // PENDING(online): NetworkManager, AccountManager

    // PENDING(analytics): AnalyticsManager

    // PENDING(online): UpdateManager

    // PENDING(analytics): FirebaseManager

    managers.Enlist<UserDataManager>();
    managers.Enlist<LocalizationManager>();
    managers.Enlist<VibrationManager>();
}

void EnlistProjectManagers(Managers& managers, [[maybe_unused]] const Settings& settings) {
    // PENDING(online): set the network manager's base address to settings.Text("game_server")

    managers.Enlist<PuzzleStore>();
    managers.Enlist<AudioManager>();

    // PENDING(ads): AdManager

    // PENDING(skins): SkinManager

    // PENDING(city): BuildManager
}

void ConnectSubsystems([[maybe_unused]] Upcalls& upcalls) {
    // PENDING(play): puzzleCanvas

    // PENDING(skins): releasePuzzleScene

    // PENDING(city): cityCanvas, cityProgress, citySounds

    // PENDING(analytics): logEvent

    // PENDING(ads): lifetimeAdValue, showPendingConsentDialog, watchInterstitials
}

}  // namespace

void InstallManagerRoster(const Settings& settings) {
    Upcalls& upcalls = Upcalls::Get();
    upcalls.registerLevelFormat = LevelFormat::RegisterResolver;
    upcalls.initialiseSubsystems = InitialiseSubsystems;
    upcalls.enlistManagers = [settings](Managers& managers) {
        EnlistCommonManagers(managers);
        EnlistProjectManagers(managers, settings);
    };
    ConnectSubsystems(upcalls);
}
