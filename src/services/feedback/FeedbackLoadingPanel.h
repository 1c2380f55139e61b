#pragma once

#include "engine/scene/Component.h"

/// Covers the feedback form while it is being sent, and turns the spinner "SafeArea/CircleImg".
class FeedbackLoadingPanel : public Engine::Component {
private:
    void OnCreate() override { _circleImg = Child("SafeArea/CircleImg"); }
    void OnUpdate() override;

    Engine::Ref<Engine::SceneObject> _circleImg;
    float _angle = 0;  ///< Degrees, clockwise.
};
