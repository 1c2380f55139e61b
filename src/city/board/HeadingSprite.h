#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class Sprite;
}

/// Turns a vehicle the way it is moving, by choosing the picture for the sprite renderer beside it.
///
/// Settings: `grid`, as for a TileLayer; `sprites`, evenly spaced headings that begin along +z and turn towards +x.
class HeadingSprite : public Engine::Component {
private:
    void Configure(const Engine::Properties& settings) override;
    void OnLateUpdate() override;

    Engine::Ref<Engine::SceneObject> _grid;
    std::vector<std::shared_ptr<Engine::Sprite>> _sprites;
    Engine::Vec3 _lastPlace{0};
};
