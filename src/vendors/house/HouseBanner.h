#pragma once

#include "engine/scene/Component.h"

/// The house banner: the child "Strip", which it keeps in the room that popups leave free at the screen's foot.
class HouseBanner : public Engine::Component {
private:
    void OnCreate() override { _strip = Child("Strip"); }
    void OnLateUpdate() override;

    Engine::Ref<Engine::SceneObject> _strip;
};
