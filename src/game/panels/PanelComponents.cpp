/*
 * Ties the classes of the win, fail and boss popups, and of the roller with its cells, to the
 * strings that templates use for them.
 */
#include "game/panels/PanelComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "game/panels/BossFailPanel.h"
#include "game/panels/BossWinPanel.h"
#include "game/panels/ChallengeBossPanel.h"
#include "game/panels/ComingSoonPanel.h"
#include "game/panels/FailPanel.h"
#include "game/panels/MultipleItem.h"
#include "game/panels/Roller.h"
#include "game/panels/SkipBossLevelPanel.h"
#include "game/panels/WinPanel.h"

void RegisterPanelComponents() {
    using Engine::ComponentTypes::Register;

    // The clips of this panel call these methods by name, so each string has to stay as the clips
    // spell it, "Enbaled" included, even if the C++ method is renamed.
    Register<WinPanel>("WinPanel")
        .Method("OnOpenBoxAnimPlayedEvent", &WinPanel::OnOpenBoxAnimPlayedEvent)
        .Method("OnRollerEnbaledEvent", &WinPanel::OnRollerEnbaledEvent)
        .Method("PlayLoopRotateAnim", &WinPanel::PlayLoopRotateAnim)
        .Method("AddCarCountCoin", &WinPanel::AddCarCountCoin);
    Register<BossWinPanel>("BossWinPanel");
    Register<Roller>("Roller");
    Register<MultipleItem>("MultipleItem");
    Register<FailPanel>("FailPanel");
    Register<BossFailPanel>("BossFailPanel");
    Register<ChallengeBossPanel>("ChallengeBossPanel");
    Register<SkipBossLevelPanel>("SkipBossLevelPanel");
    Register<ComingSoonPanel>("ComingSoonPanel");
}
