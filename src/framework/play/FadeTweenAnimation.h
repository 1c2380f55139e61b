#pragma once

#include <optional>

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

class MonoPlayExecutor;

/// Holds a fade ready, to be played again and again by StartTween, which is usually bound to a play executor's
/// Handler_DoPlay. It fades a renderer's material or a sprite, or failing those the object's image or text.
///
/// Its settings are its public fields; the two references are paths, and default to its own object.
class FadeTweenAnimation : public Engine::Component {
public:
    enum class EAnimationType { Unset, Fade };
    enum class ETargetType { Unset, Renderer, SpriteRenderer, Text };

    void StartTween() { _tweenIns.Restart(); }
    /// Puts a renderer or a sprite back to the alpha that it began with.
    void ResetToOrgValue();

    Engine::Ref<MonoPlayExecutor> PlayExecutor;
    EAnimationType AnmType = EAnimationType::Unset;
    Engine::Ref<Engine::SceneObject> Target;
    ETargetType ETargetTypeIns = ETargetType::Unset;
    float EndValue = 0;
    float Duration = 0;

private:
    void Configure(const Engine::Properties& settings) override;
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override { _tweenIns.Kill(); }
    void RequireFade() const;
    void FindTarget();

    Engine::Tween _tweenIns;
    std::optional<float> _orgValue;
    /// Reaches the alpha of a renderer or a sprite, while that lives.
    std::function<void(float)> _setAlpha;
};
