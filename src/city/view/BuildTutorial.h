#pragma once

#include <string>

#include "engine/scene/Component.h"

class Assistant;
class BuildController;
class UISpriteAnim;

/// Walks a new player through the first building: tap the lot, tap the card's button, leave. It sits beside the city's
/// controller, and ends only with the scene.
class BuildTutorial : public Engine::Component {
public:
    /// Points at the lot in the middle of the screen.
    void Init();
    /// The lot was tapped: points at the card's button.
    void PlayClickBuildAnim();
    /// The building was bought: points at the way out.
    void PlayClickUpgradeAnim();

private:
    void OnCreate() override;
    void OnStart() override;
    Engine::Sequence PointAtCard();
    Engine::Sequence PointAtExit();
    void Say(std::string key);

    Engine::Ref<BuildController> _buildController;
    Engine::Ref<Engine::SceneObject> _canvas;
    Engine::Ref<Assistant> _assistant;
    Engine::Ref<UISpriteAnim> _hand;
    Engine::Ref<Engine::SceneObject> _goOutBtn;
    Engine::RunningSequence _sequence;
};
