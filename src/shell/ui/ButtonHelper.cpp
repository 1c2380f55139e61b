/*
 * Plays a sound on each click of the button and changes its opacity on press and release. Both
 * pointer events go through FadeTo, which sets the alpha at once, without a tween.
 */
#include "shell/ui/ButtonHelper.h"

#include "engine/assets/Properties.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "shell/Managers.h"
#include "shell/audio/AudioManager.h"

using namespace Engine;

namespace {
constexpr float PRESSED_ALPHA = 0.6F;
}

Ref<Button> ButtonHelper::Button() const {
    return Require<Engine::Button>();
}

void ButtonHelper::Configure(const Properties& settings) {
    settings.Read("IsDoFade", IsDoFade);
}

void ButtonHelper::OnCreate() {
    Button()->OnClick().Connect(this, [] { Managers::Audio()->PlayOneShot(AudioEffects::Click); });
}

void ButtonHelper::OnPointerDown(const PointerEvent& /*event*/) {
    FadeTo(PRESSED_ALPHA);
}

void ButtonHelper::OnPointerUp(const PointerEvent& /*event*/) {
    FadeTo(1);
}

void ButtonHelper::FadeTo(float alpha) const {
    // The group is added on first need, and dims the button's children along with it.
    if (IsDoFade && Button()->IsInteractable()) GetOrAdd<CanvasGroup>()->SetAlpha(alpha);
}
