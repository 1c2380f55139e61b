#pragma once

#include <memory>
#include <string_view>

namespace Engine {
class Sprite;
}

struct BuildData;

/// Sprites of the archive "city". Each is null when it is missing, and while the scene is being left: asking then would
/// open the archive again.
namespace CitySprites {

std::shared_ptr<Engine::Sprite> Load(std::string_view name);
/// The building's look at a level from 1 up.
std::shared_ptr<Engine::Sprite> LookOf(const BuildData& building, int level);

}  // namespace CitySprites
