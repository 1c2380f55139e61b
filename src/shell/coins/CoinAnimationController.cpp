/*
 * Plays the coin reward: ten coins pop up around a centre and fly to the coin hud, followed by a
 * sound, a badge with the gain, the new total and a callback. `PlayEffect` keeps the time of these
 * beats, while each coin runs its own tweens and destroys itself, so the two are matched by the
 * constants alone. The hud is looked up once on creation, and without it the public methods do
 * nothing.
 */
#include "shell/coins/CoinAnimationController.h"

#include "engine/animation/ObjectTweens.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "shell/Managers.h"
#include "shell/assets/AssetUtils.h"
#include "shell/audio/AudioManager.h"
#include "shell/coins/CoinHud.h"
#include "shell/ui/UISpriteAnim.h"

using namespace Engine;

namespace {

constexpr int COINS_COUNT = 10;
constexpr Vec3 SCATTER_CENTER{0, -25, 0};
// Reach to either side of the centre: x lies within -50 to 50 and y within -75 to 25.
constexpr int SCATTER_REACH = 50;

// The beats of the effect, each in seconds after the one before.
constexpr double UNTIL_COLLECT_SOUND = 0.2;
constexpr double UNTIL_BADGE = 0.7;
constexpr double UNTIL_REFRESH = 0.1;
// Summed up, the badge comes 0.9 seconds after the last coin is launched, the new total at 1.0 and
// the callback at 1.3.
constexpr double UNTIL_CALLBACK = 0.3;
constexpr double UNTIL_REFRESH_AFTER_LONE_BADGE = 0.6;

// The flight of one coin.
constexpr float POP_SCALE = 1.4F;
constexpr float POP_SECONDS = 0.15F;
constexpr float SPIN_FRAME_SECONDS = 0.01F;
constexpr float HOVER_SECONDS = 0.15F;
constexpr float DROP = 15;
constexpr float DROP_SECONDS = 0.2F;
constexpr float FLY_SECONDS = 0.6F;
constexpr float ARRIVAL_SCALE = 0.5F;
// Starts together with the flight and outlasts it by 0.2 seconds, so a coin is not yet fully faded
// when it arrives. Pop, hover and drop take 0.65 seconds before that, so a coin lives for about
// 1.45 seconds.
constexpr float FADE_SECONDS = 0.8F;

void StartSpin(SceneObject& coin) {
    coin.Require<UISpriteAnim>()->InitSprites(Archive::Resources().LoadAll<Sprite>("Anim/coins/"), /*isPlay=*/true,
                                              /*isLoop=*/true, SPIN_FRAME_SECONDS, 0);
}

void Fly(Ref<SceneObject> coin, Vec3 target) {
    // Hidden at first, so the coin does not flash at full size before the pop begins.
    coin->SetLocalScale(0);
    TweenSequence(coin)
        .Append(ScaleTo(coin, POP_SCALE, POP_SECONDS))
        .Append(ScaleTo(coin, 1, POP_SECONDS))
        .AppendCallback([coin] { StartSpin(*coin); })
        .AppendInterval(HOVER_SECONDS)
        .Append(MoveLocalY(coin, coin->LocalPosition().y - DROP, DROP_SECONDS))
        .Append(MoveTo(coin, target, FLY_SECONDS))
        .Join(ScaleTo(coin, ARRIVAL_SCALE, FLY_SECONDS))
        .Join(Fade(coin->Require<Image>(), 0, FADE_SECONDS))
        .OnComplete([coin] { coin->Destroy(); });
}

}  // namespace

void CoinAnimationController::OnCreate() {
    _coinHud = Scene::FindComponent<CoinHud>();
}

void CoinAnimationController::Play(int coinValue, std::function<void()> callback) {
    // Without a hud the callback is not called either.
    if (_coinHud) Run(PlayEffect(coinValue, std::move(callback)));
}

void CoinAnimationController::PlayIncrementsAnim(int count) {
    if (!_coinHud) return;
    _coinHud->PlayIncrementsAnim(count);
    Run(RefreshAfterBadge());
}

void CoinAnimationController::InitCoinCount(int count) {
    if (_coinHud) _coinHud->InitCoinCount(count);
}

void CoinAnimationController::UpdateCoinCount() {
    if (_coinHud) _coinHud->UpdateCoinsValue();
}

Sequence CoinAnimationController::PlayEffect(int coinValue, std::function<void()> callback) {
    Managers::Audio()->PlayOneShot(AudioEffects::CoinShow);
    // Read once, so the ten coins share one target even if the hud moves meanwhile.
    const Vec3 target = _coinHud->GetWorldPosOfCoin();
    LaunchCoin(target);
    // Starts at 1, as the first coin is already launched. The others follow one a frame, which
    // spreads the cost of creating them.
    for (int coin = 1; coin < COINS_COUNT; ++coin) {
        co_await NextFrame();
        LaunchCoin(target);
    }

    co_await Seconds(UNTIL_COLLECT_SOUND);
    Managers::Audio()->PlayOneShot(AudioEffects::CoinCollect);
    co_await Seconds(UNTIL_BADGE);
    // The hud may go during any of the waits. The effect then ends here, without the callback.
    if (!_coinHud) co_return;
    _coinHud->PlayIncrementsAnim(coinValue);
    co_await Seconds(UNTIL_REFRESH);
    if (!_coinHud) co_return;
    _coinHud->UpdateCoinsValue();
    co_await Seconds(UNTIL_CALLBACK);
    if (callback) callback();
}

Sequence CoinAnimationController::RefreshAfterBadge() {
    co_await Seconds(UNTIL_REFRESH_AFTER_LONE_BADGE);
    // Goes through `UpdateCoinCount` for its test of the hud, which may have gone during the wait.
    UpdateCoinCount();
}

void CoinAnimationController::LaunchCoin(Vec3 target) {
    const Ref<SceneObject> coin = Utils::InstantiateFromCommonAb("CoinClaim", Object());
    // Without the template there are no coins, but the sounds, badge and callback still take their
    // turn.
    if (!coin) return;
    const Vec3 scatter{Random::Range(-SCATTER_REACH, SCATTER_REACH), Random::Range(-SCATTER_REACH, SCATTER_REACH), 0};
    // Has to come before `Fly`, which works out the end of the drop from this position: a coin at
    // y -25 drops to -40. The position is local to this object, whereas the target is in world
    // space.
    coin->SetLocalPosition(SCATTER_CENTER + scatter);
    Fly(coin, target);
}
