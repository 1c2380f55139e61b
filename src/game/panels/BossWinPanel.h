#pragma once

#include "game/panels/RewardPanel.h"

/// Ends a boss level that was won, with a fixed pile of coins.
class BossWinPanel : public RewardPanel {
private:
    void OnCreate() override;
    void OnStart() override;
    int BaseReward() const override { return CoinValues::BossReward; }

    Engine::Sequence PlayOpening();
    void PopCoins();

    Engine::Ref<Engine::CanvasGroup> _coin;
};
