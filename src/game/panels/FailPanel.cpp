/*
 * Shows a lost level and lets the player revive or replay. `OnStart` fixes the way to pay for a
 * revive by the coins at hand, and `OnReviveClick` follows it. Both ways end in `Revive`, which
 * takes the decision, so a failed payment or video leaves the choice open.
 */
#include "game/panels/FailPanel.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/extensions/UiExtensions.h"
#include "game/board/GameController.h"
#include "services/ads/AdManager.h"
#include "shell/Managers.h"
#include "shell/coins/CoinHud.h"
#include "shell/player/UserDataManager.h"
#include "shell/ui/Panel.h"
#include "shell/ui/WidgetUtils.h"

using namespace Engine;

namespace {

constexpr int REVIVE_PRICE = CoinValues::BossRevive;
constexpr float REVIVE_TAP_PAUSE = 1;

}  // namespace

void FailPanel::BindReviveAndReplay() {
    _reviveBtn = Child<Button>("SafeArea/ReviveBtn");
    _reviveBtn->OnClick().Connect(this, &FailPanel::OnReviveClick);
    LeaveOnClick("SafeArea/ReplayBtn", &GameController::Replay);
}

void FailPanel::OnStart() {
    const int coins = Managers::UserData()->Coins();
    Child<Image>("SafeArea/SadImg")->SetSprite(Utils::GetRandomFailEmoji());
    Child<Text>("SafeArea/TextParent/PityWorld")->SetText(Utils::GetRandomPityWorld());
    Child<Text>("SafeArea/TextParent/LevelIndex")->SetText(GameController::Current()->Data->DisplayName());
    Child<Text>("SafeArea/CoinsBg/CoinCount")->SetText(std::to_string(coins));

    // Exactly the price is enough for coins. The way is not chosen again while the popup is open.
    _reviveWay = coins >= REVIVE_PRICE ? ReviveWay::coin : ReviveWay::vedio;
    _reviveBtn->Child("Img/Coin")->SetActive(_reviveWay == ReviveWay::coin);
    _reviveBtn->Child("Img/Video")->SetActive(_reviveWay == ReviveWay::vedio);
    _reviveBtn->Child<Text>("Img/Coin/CoinCount")->SetText(std::to_string(REVIVE_PRICE));
    Utils::PlayButtonLoopBreathAnim(*this, _reviveBtn->Object());
}

void FailPanel::OnReviveClick() {
    // Only looks at the decision, without taking it, because the video may still fail. It also
    // keeps coins from being spent once a replay is chosen.
    if (IsDecided()) return;
    ButtonExtensions::DisableTouchForSeconds(*_reviveBtn, REVIVE_TAP_PAUSE);
    if (_reviveWay == ReviveWay::vedio) {
        Managers::Ads()->ShowRewardVideo(AdUnit::PuzzleRevive, this,
                                         [this](bool isRewarded) { OnVideoEnded(isRewarded); });
    } else if (Managers::UserData()->UseCoins(REVIVE_PRICE, CoinUseWay::Revive)) {
        // The scene may have no coin counter; the revive goes on without it.
        if (const auto counter = Scene::FindComponent<CoinHud>()) counter->UpdateCoinsValue();
        Revive();
    }
}

// Without a reward nothing has been decided, so the button is opened for another try.
void FailPanel::OnVideoEnded(bool isRewarded) {
    if (isRewarded) {
        Revive();
    } else {
        _reviveBtn->SetInteractable(true);
    }
}

void FailPanel::Revive() {
    // A video may end after the player chose to replay; its revive is dropped here.
    if (!Decide()) return;
    Panel::DestroyPanel(Object());
    GameController::Current()->Revive();
}
