#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {
class Button;
}
class GameController;
class GameData;

/// The heads-up display of the puzzle scene: the level's name, and the buttons with their red dots.
class Hud {
public:
    Hud() = default;
    /// Finds its parts under the canvas, and binds the buttons to the controller.
    Hud(const Engine::SceneObject& canvas, GameController& controller);

    /// Arranges it for a classic or a boss level.
    void SetUp(const GameData& data) const;
    /// These two make a red dot show its stored switch.
    void RefreshSkinNotify() const;
    void RefreshBuildNotify() const;
    /// For when there is nothing left to play: the buttons stop answering and fade away.
    void RetireButtons() const;

private:
    void SetUpBuildButton() const;

    Engine::Ref<Engine::SceneObject> _hud;
    Engine::Ref<Engine::SceneObject> _buttons;
    Engine::Ref<Engine::Button> _restartBtn;
    Engine::Ref<Engine::Button> _settingBtn;
    Engine::Ref<Engine::Button> _skinBtn;
    Engine::Ref<Engine::Button> _exitBtn;
    Engine::Ref<Engine::Button> _buildBtn;
    Engine::Ref<Engine::SceneObject> _skinNotify;
    Engine::Ref<Engine::SceneObject> _buildNotify;
};
