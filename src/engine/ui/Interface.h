#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

/// The interface as a whole: what is where on the screen. Screen points are pixels from the bottom left.
namespace Engine {

/// The object whose graphic a finger at this point would hit.
Ref<SceneObject> InterfaceObjectAt(Vec2 screenPoint);
/// Whether the interface takes a touch here. What a world canvas shows is part of the scene and does not count, unless
/// it is on the layer UI.
bool IsPointerOverInterface(Vec2 screenPoint);

struct PlacedObject {
    Ref<SceneObject> object;
    Rect screenRect;  ///< A point for an object without a RectTransform.
};

/// The active objects of all canvases, in drawing order.
std::vector<PlacedObject> ListInterfaceObjects();

void RegisterUiComponents();
/// For the frame loop: fits the canvases to the screen and catches up on layout.
void LayOutInterface();

}  // namespace Engine
