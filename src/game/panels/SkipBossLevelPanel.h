#pragma once

#include "game/panels/ChoicePanel.h"

/// Asks whether to give up a boss level. Nothing opens it at present.
class SkipBossLevelPanel : public ChoicePanel {
private:
    void OnCreate() override;
};
