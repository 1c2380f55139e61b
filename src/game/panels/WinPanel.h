#pragma once

#include "game/panels/RewardPanel.h"
#include "skins/catalogue/SkinType.h"

namespace Engine {
class ClipPlayer;
class Text;
}  // namespace Engine
class CoinAnimationController;
class SkinInfo;

/// Ends a classic level that was won. It fills the reward box a little further; a full box opens and gives coins, or a
/// skin, which the unlock panel then celebrates.
///
/// Its clips "OpenBox" and "EnableRoller" call the public methods.
class WinPanel : public RewardPanel {
public:
    void OnOpenBoxAnimPlayedEvent();
    void OnRollerEnbaledEvent();
    /// Rocks the box.
    void PlayLoopRotateAnim(int loopCount);
    /// Flashes the level's number of cars on the counter's badge. It pays nothing.
    void AddCarCountCoin();

private:
    void OnCreate() override;
    void OnStart() override;
    int BaseReward() const override;
    bool IsInterrupted() const override { return static_cast<bool>(_ratePanel); }

    Engine::Sequence PlayOpening();
    Engine::Sequence ShowFirstLevelAssistant();
    Engine::Sequence FillProgress();
    void ShowProgress(float progress, float percent);
    void ShowButtons();

    void PreviewAward();
    /// What the box really gives now; a skin that is due is unlocked by this.
    GameAwardType SettleAward();
    bool UnlockSkin() const;
    bool IsAwardSkin() const { return _awardType == GameAwardType::CarSkin || _awardType == GameAwardType::ThemeSkin; }
    void CelebrateSkin();

    Engine::Ref<Engine::SceneObject> _box;
    Engine::Ref<Engine::SceneObject> _buttonParent;
    Engine::Ref<Engine::SceneObject> _ratePanel;
    Engine::Ref<Engine::SceneObject> _rewardParticle;
    Engine::Ref<Engine::Text> _progressText;
    Engine::Ref<Engine::Image> _progressImg;
    Engine::Ref<Engine::Button> _continueBtn;
    Engine::Ref<Engine::ClipPlayer> _animation;
    Engine::Ref<CoinAnimationController> _coinAnimation;
    GameAwardType _awardType = GameAwardType::Nothing;
    const SkinInfo* _unlockSkinData = nullptr;  ///< Of the catalogue, which lasts for the process.
};
