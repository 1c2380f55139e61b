/*
 * Runs the popup from the tap to the payout. A tap on the watch button asks the ad manager for a
 * rewarded video. Its callback either leaves the button usable for another try, or pays the coins,
 * starts the coin animation and closes the popup.
 */
#include "services/ads/WatchRVPanel.h"

#include "city/BuildController.h"
#include "engine/ui/Button.h"
#include "framework/extensions/UiExtensions.h"
#include "services/ads/AdManager.h"
#include "shell/Managers.h"
#include "shell/Utils.h"
#include "shell/coins/CoinAnimationController.h"
#include "shell/player/UserDataManager.h"
#include "shell/ui/Panel.h"

using namespace Engine;

namespace {

constexpr float DOUBLE_TAP_GUARD_SECONDS = 1;

/// More coins may have brought an upgrade within reach.
void RefreshCity() {
    if (const auto city = BuildController::Current()) city->RefreshBuildings();
}

}  // namespace

void WatchRVPanel::OnCreate() {
    Panel::CloseOnClick(Object(), "SafeArea/Bg/CancelBtn");
    _rvButton = Child<Button>("SafeArea/Bg/RvBtn");
    _rvButton->OnClick().Connect(this, &WatchRVPanel::Watch);
}

void WatchRVPanel::Watch() {
    // Ignores touches for a second, so that a double tap does not ask for two videos.
    ButtonExtensions::DisableTouchForSeconds(*_rvButton, DOUBLE_TAP_GUARD_SECONDS);
    Managers::Ads()->ShowRewardVideo(AdUnit::AddCoins, this, [this](bool isRewarded) { OnVideoEnded(isRewarded); });
}

void WatchRVPanel::OnVideoEnded(bool isRewarded) {
    // After a reward the popup is on its way out, and a second video could not be paid.
    _rvButton->SetInteractable(!isRewarded);
    if (!isRewarded) return;

    Managers::UserData()->RewardCoins(CoinValues::RewardVideo, CoinEarnWay::RewardVideo);
    // Hung on the popup's parent, because a child of the popup would be destroyed with it a few
    // lines below.
    Utils::InstantiateFromCommonAb("CoinAnimationController", Object().Parent())
        ->Require<CoinAnimationController>()
        ->Play(CoinValues::RewardVideo, Utils::IsInCityScene() ? RefreshCity : std::function<void()>());
    Panel::DestroyPanel(Object());
}
