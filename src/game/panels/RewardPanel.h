#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "shell/player/CoinValues.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
}  // namespace Engine
class MultipleItem;
class Roller;

/// What the two win panels share: the cheering, and the choice between plain coins and a multiple of them for a video.
/// It pays once, however taps and video results fall, and loads the next level when the coins have reached the counter.
///
/// Under "SafeArea" it needs "SmileImg", "TextParent" ("GreatText", "LevelIndex") and "Roller".
class RewardPanel : public Engine::Component {
protected:
    static constexpr float BUTTON_FADE_SECONDS = 0.3F;

    /// Writes a gain, as "+50", into the text of that object.
    static void ShowGain(const Engine::SceneObject& label, int coins);

    /// For the creation hook. The paths start at "SafeArea".
    void SetUpReward(std::string_view rewardButtonPath, std::string_view claimButtonPath);
    void StartFireworks();
    void StopFireworks();
    void PickPraise();
    void PlayEmojiHop();
    void FadeInTexts(float seconds);

    /// Pays the plain reward, and fades that button away.
    void Claim(CoinEarnWay way, Engine::Button& vanishing);
    void Close();

    Engine::Ref<Engine::SceneObject> _safeArea;
    Engine::Ref<Engine::Image> _smile;
    Engine::Ref<Engine::CanvasGroup> _textParent;
    Engine::Ref<Engine::Button> _rewardBtn;
    Engine::Ref<Engine::Button> _claimBtn;
    Engine::Ref<Roller> _roller;

private:
    /// The coins that a claim pays and the roller multiplies.
    virtual int BaseReward() const = 0;
    /// Whether something else has the player's attention.
    virtual bool IsInterrupted() const { return false; }

    void LiftCoinCounter();
    void ShowMultiple(const MultipleItem& item);
    void WatchVideo();
    void OnVideoEnded(bool isRewarded, int coins);
    void SetChoiceInteractable(bool interactable);
    void Pay(int coins, CoinEarnWay way);

    Engine::Ref<Engine::SceneObject> _fireworksParticle;
    int _rewardCount = 0;  ///< What the video pays; 0 until the roller has named a multiplier.
    bool _hasPaid = false;
};
