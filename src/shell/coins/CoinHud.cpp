/*
 * Shows the coin balance as text and flashes a badge with a gained amount. Nothing here listens
 * for balance changes, so the number stays as it is until a caller refreshes it. OnCreate looks up
 * the two children on which the counter and badge methods rely, so it must run before them.
 */
#include "shell/coins/CoinHud.h"

#include <fmt/core.h>

#include "engine/animation/ObjectTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "shell/Managers.h"
#include "shell/Utils.h"
#include "shell/player/UserDataManager.h"

using namespace Engine;

namespace {

constexpr float BADGE_FADE_IN_SECONDS = 0.1F;
constexpr float BADGE_STAY_SECONDS = 0.3F;
constexpr float BADGE_FADE_OUT_SECONDS = 0.3F;
constexpr float BADGE_RISE = 10;
constexpr float BADGE_RISE_SECONDS = 0.2F;
constexpr float BADGE_RETURN_SECONDS = 0.05F;

}  // namespace

void CoinHud::OnCreate() {
    _incrementsBg = Child("IncrementsBg");
    _coinBg = Child("CoinBg");
    // Adding the group here lets PlayIncrementsAnim require it later. Alpha 0 hides the badge
    // until then.
    _incrementsBg->GetOrAdd<CanvasGroup>()->SetAlpha(0);
    if (Managers::UserData()) UpdateCoinsValue();
}

void CoinHud::UpdateCoinsValue() {
    InitCoinCount(Managers::UserData()->Coins());
    Layout::RebuildNow(*_coinBg);
}

void CoinHud::InitCoinCount(int count) {
    _coinBg->Child<Text>("CoinCount")->SetText(std::to_string(count));
}

Vec3 CoinHud::GetWorldPosOfCoin() const {
    return _coinBg->Child("CoinImg")->Position();
}

void CoinHud::PlayIncrementsAnim(int count) {
    _incrementsBg->Child<Text>("Incremental")->SetText(fmt::format("+{}", count));
    const Ref<CanvasGroup> group = _incrementsBg->Require<CanvasGroup>();
    const float height = _incrementsBg->LocalPosition().y;
    // The rise is joined to the fade-out, and the badge drops back only once it is invisible. That
    // makes 0.1 + 0.3 + 0.3 + 0.05 = 0.75 seconds in all.
    TweenSequence(this)
        .Append(Fade(group, 1, BADGE_FADE_IN_SECONDS))
        .AppendInterval(BADGE_STAY_SECONDS)
        .Append(Fade(group, 0, BADGE_FADE_OUT_SECONDS))
        .Join(MoveLocalY(_incrementsBg, height + BADGE_RISE, BADGE_RISE_SECONDS))
        .Append(MoveLocalY(_incrementsBg, height, BADGE_RETURN_SECONDS));
}

void CoinHud::OnCoinBtnClicked() {
    Utils::InstantiateFromCommonAb("WatchRVPanel", Utils::GetCurrentUiCanvas());
}
