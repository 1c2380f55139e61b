#pragma once

#include <cstdint>
#include <memory>

#include "engine/scene/Template.h"

enum class CarType : int32_t;

/// The templates that a board is built from, each looked up once.
///
/// Copies appear at the top of the scene, for the caller to parent and place. Copying a missing template throws.
namespace TemplateCache {

inline constexpr int ObstancleCount = 3;

/// Null when the archive lacks it.
std::shared_ptr<Engine::Template> Wall();
std::shared_ptr<Engine::Template> Car2x3();
std::shared_ptr<Engine::Template> Car2x4();
std::shared_ptr<Engine::Template> Car2x5();

Engine::Ref<Engine::SceneObject> InstantiateObstancleRandomly();
Engine::Ref<Engine::SceneObject> InstantiateWall();
/// None for a value that is no car type.
Engine::Ref<Engine::SceneObject> InitantiateCar(CarType type);
Engine::Ref<Engine::SceneObject> InitantiateGrandma();

/// Forgets every template, for the end of a run.
void Clear();

}  // namespace TemplateCache
