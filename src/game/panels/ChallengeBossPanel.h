#pragma once

#include "game/panels/ChoicePanel.h"

namespace Engine {
class Button;
class CanvasGroup;
}  // namespace Engine

/// Announces a new boss level and its reward, to be taken on or skipped. Its parent is a closed curtain, and its child
/// "Logo" carries on the logo of the curtain that ended the level before.
class ChallengeBossPanel : public ChoicePanel {
private:
    void OnCreate() override;
    void OnStart() override;

    Engine::Sequence PlayOpening();
    void Accept();

    Engine::Ref<Engine::Button> _continueBtn;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::SceneObject> _logo;
};
