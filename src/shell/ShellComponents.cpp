/*
 * Ties each shell component class to the text name by which templates ask for it. The name is a
 * string of its own, so renaming a class in C++ leaves templates working as long as the string
 * stays the same.
 */
#include "shell/ShellComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "shell/Managers.h"
#include "shell/audio/AudioManager.h"
#include "shell/audio/NewAudio.h"
#include "shell/audio/VibrationManager.h"
#include "shell/coins/CoinAnimationController.h"
#include "shell/coins/CoinHud.h"
#include "shell/locale/LocalizationManager.h"
#include "shell/player/UserDataManager.h"
#include "shell/scenes/LoadScenePanel.h"
#include "shell/scenes/SplashScene.h"
#include "shell/settings/EggShellPanel.h"
#include "shell/settings/LanguageItem.h"
#include "shell/settings/LanguagePanel.h"
#include "shell/settings/QuitPanel.h"
#include "shell/settings/SettingPanel.h"
#include "shell/tutorial/Assistant.h"
#include "shell/ui/ButtonHelper.h"
#include "shell/ui/Panel.h"
#include "shell/ui/Toast.h"
#include "shell/ui/UISpriteAnim.h"

using Engine::ComponentTypes::Register;

void RegisterShellComponents() {
    // `Managers` finds the others on its object by C++ type, not by these names.
    Register<Managers>("Managers");
    Register<UserDataManager>("UserDataManager");
    Register<LocalizationManager>("LocalizationManager");
    Register<VibrationManager>("VibrationManager");
    Register<AudioManager>("AudioManager");
    Register<NewAudio>("NewAudio");

    Register<SplashScene>("SplashScene");
    Register<LoadScenePanel>("LoadScenePanel");
    // Registers a method under a text name along with the type. This string, too, has to stay when
    // the C++ method is renamed.
    Register<Panel>("Panel").Method("PlayExitAnim", &Panel::PlayExitAnim);
    Register<Toast>("Toast");
    Register<ButtonHelper>("ButtonHelper");
    Register<UISpriteAnim>("UISpriteAnim");
    Register<Assistant>("Assistant");
    Register<CoinAnimationController>("CoinAnimationController");
    // As with `Panel`, the click handler is reachable by its name as text.
    Register<CoinHud>("CoinHud").Method("OnCoinBtnClicked", &CoinHud::OnCoinBtnClicked);

    Register<SettingPanel>("SettingPanel");
    Register<LanguagePanel>("LanguagePanel");
    Register<LanguageItem>("LanguageItem");
    Register<QuitPanel>("QuitPanel");
    Register<EggShellPanel>("EggShellPanel");
}
