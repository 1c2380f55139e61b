#include "framework/play/FadeTweenAnimation.h"

#include <stdexcept>

#include "engine/assets/Properties.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTweens.h"
#include "framework/play/MonoPlayExecutor.h"

using namespace Engine;

void FadeTweenAnimation::Configure(const Properties& settings) {
    settings.Read("PlayExecutor", PlayExecutor);
    settings.ReadEnum("AnmType", AnmType, {"Unset", "Fade"});
    settings.Read("Target", Target);
    settings.ReadEnum("ETargetTypeIns", ETargetTypeIns, {"Unset", "Renderer", "SpriteRenderer", "Text"});
    settings.Read("EndValue", EndValue);
    settings.Read("Duration", Duration);
}

void FadeTweenAnimation::OnCreate() {
    if (!PlayExecutor) PlayExecutor = Get<MonoPlayExecutor>();
}

void FadeTweenAnimation::OnStart() {
    RequireFade();
    FindTarget();
    if (_orgValue) {
        const auto start = [alpha = *_orgValue] { return alpha; };
        _tweenIns = Tween::Float(this, start, _setAlpha, EndValue, Duration).Prepare();
    } else if (const Ref<Graphic> graphic = Get<Graphic>()) {
        _tweenIns = Fade(graphic, EndValue, Duration).Prepare();
    }
}

void FadeTweenAnimation::FindTarget() {
    if (!Target) Target = Object();
    const Ref<Renderer> renderer = Target->Get<Renderer>();
    const Ref<SpriteRenderer> sprite = Target->Get<SpriteRenderer>();
    if (ETargetTypeIns == ETargetType::Renderer && renderer) {
        _orgValue = renderer->OwnMaterial().color.a;
        _setAlpha = Owned(renderer, [renderer](float alpha) { renderer->OwnMaterial().color.a = alpha; });
    } else if (ETargetTypeIns == ETargetType::SpriteRenderer && sprite) {
        _orgValue = sprite->GetColor().a;
        _setAlpha = Owned(sprite, [sprite](float alpha) { sprite->SetColor(sprite->GetColor().WithAlpha(alpha)); });
    }
}

void FadeTweenAnimation::ResetToOrgValue() {
    if (!_orgValue) return;
    RequireFade();
    _setAlpha(*_orgValue);
}

void FadeTweenAnimation::RequireFade() const {
    if (AnmType != EAnimationType::Fade) throw std::out_of_range("AnmType must be Fade");
}
