#pragma once

#include "engine/scene/Component.h"

/// Marks an object that is only there to help lay out a scene: in the running game it is not drawn, or not active.
///
/// Its settings are its public fields.
class SceneObjectInEditor : public Engine::Component {
public:
    bool OnlyRenderNotPlaying = false;
    bool OnlyEnableInEditor = false;
    bool OnlyRenderInEditor = true;

private:
    void Configure(const Engine::Properties& settings) override;
    void OnCreate() override;
};
