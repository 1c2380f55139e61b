/*
 * Gives popups their small shared effects: a loading animation, a pulsing button, and random
 * emojis and phrases. The random picks all build a name from a stem and a number, then look it up
 * as a sprite in the common archive or as a localized text.
 */
#include "shell/ui/WidgetUtils.h"

#include "engine/animation/ObjectTweens.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "shell/assets/AssetUtils.h"
#include "shell/locale/TextUtils.h"
#include "shell/scenes/SceneUtils.h"

using namespace Engine;

namespace Utils {
namespace {

constexpr float FIRST_PULSE_DELAY = 0.3F;
constexpr float FIRST_PULSE_SCALE = 1.2F;
constexpr float PULSE_PAUSE = 3;
constexpr float PULSE_SCALE = 1.3F;
constexpr float PULSE_SWING_SECONDS = 0.15F;
constexpr int PULSE_SWINGS = 4;

constexpr int EMOJI_COUNT = 6;
constexpr int PRAISE_COUNT = 6;
constexpr int PITY_COUNT = 3;

Tween Pulse(Ref<SceneObject> button, float scale) {
    return ScaleTo(button, scale, PULSE_SWING_SECONDS).SetLoops(PULSE_SWINGS, Tween::Loop::Yoyo);
}

Sequence Breathe(Ref<SceneObject> button) {
    co_await Seconds(FIRST_PULSE_DELAY);
    // The button may have been destroyed during the wait.
    if (!button) co_return;
    Pulse(button, FIRST_PULSE_SCALE);
    // The pause starts together with the first pulse, not after it. The repeated pulses therefore
    // begin about 3.3 seconds after the call, and then every 3.6: 3 of pause and 0.6 of pulsing.
    TweenSequence(button).AppendInterval(PULSE_PAUSE).Append(Pulse(button, PULSE_SCALE)).SetLoops(Tween::FOREVER);
}

std::string PickName(const std::string& stem, int count) {
    // No separator is added, so a stem must bring its own: "emoji_success_" and 2 give
    // "emoji_success_2", while "Win-praise" and 2 give "Win-praise2".
    return stem + std::to_string(Random::Range(0, count));
}

}  // namespace

Ref<SceneObject> ShowLoadingRv() {
    return InstantiateFromCommonAb("LoadCarAnim", GetCurrentUiCanvas());
}

void PlayButtonLoopBreathAnim(Component& host, Ref<SceneObject> button) {
    host.Run(Breathe(button));
}

std::shared_ptr<Sprite> GetRandomSucEmoji() {
    return LoadBundleAs<Sprite>(COMMONAB_NAME, PickName("emoji_success_", EMOJI_COUNT));
}

std::shared_ptr<Sprite> GetRandomFailEmoji() {
    return LoadBundleAs<Sprite>(COMMONAB_NAME, PickName("emoji_fail_", EMOJI_COUNT));
}

std::string GetRandomPraiseWorld() {
    return TextUtils::GetLocalizedString(PickName("Win-praise", PRAISE_COUNT));
}

std::string GetRandomPityWorld() {
    return TextUtils::GetLocalizedString(PickName("Fail-pity", PITY_COUNT));
}

}  // namespace Utils
