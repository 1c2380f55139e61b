#pragma once

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

/// Holds a screen against the rules of the interface kit.
namespace ScreenAudit {

/// A line for each thing at or below `screen` that a player could not read or could not press. It has to be in front.
std::vector<std::string> Faults(Engine::Ref<Engine::SceneObject> screen);

}  // namespace ScreenAudit
