#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Fades or switches off its object and all below it. An alpha of 0 hides, but still takes touches.
///
/// Settings: `alpha` (1), `interactable` (true), `blocksRaycasts` (true).
class CanvasGroup final : public Component {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = glm::clamp(alpha, 0.0F, 1.0F); }
    /// Whether the controls in it answer.
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool interactable) { _isInteractable = interactable; }
    /// Whether touches hit it, or pass through.
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

private:
    void Configure(const Properties& settings) override;

    float _alpha = 1;
    bool _isInteractable = true;
    bool _blocksRaycasts = true;
};

}  // namespace Engine
