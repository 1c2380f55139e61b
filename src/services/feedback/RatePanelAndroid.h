#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Toggle;
}  // namespace Engine

/// Asks for one to five stars. Five lead to the store page and fewer to the feedback form; after either, the game never
/// asks again by itself.
class RatePanelAndroid : public Engine::Component {
private:
    void OnCreate() override;
    void OnStart() override;
    void ChooseStar(int index);
    void Submit();

    std::vector<Engine::Ref<Engine::Toggle>> _starBox;
    int _starCount = 0;
    Engine::Ref<Engine::Button> _submitBtn;
};
