#pragma once

#include "engine/scene/Component.h"

/// The splash screen. It stays up while the managers start and the puzzle scene loads, then fades out over that scene.
class SplashScene : public Engine::Component {
private:
    void OnStart() override;
    Engine::Sequence LoadGame();
};
