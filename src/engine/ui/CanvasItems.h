#pragma once

#include <span>

#include "engine/core/Color.h"

namespace Engine {

class Canvas;
class Graphic;
class GraphicRaycaster;
class HoleMask;
class ParticleSystem;
class SceneObject;

/// An active object of a canvas, with all that the objects above it pass down. Good until the tree changes.
struct CanvasItem {
    SceneObject* object = nullptr;
    Graphic* graphic = nullptr;  ///< Only an enabled one.
    const ParticleSystem* particles = nullptr;

    Mat4 worldToScreen{1};
    Color tint;
    Rect clip;  ///< In screen pixels.
    const HoleMask* hole = nullptr;
    const GraphicRaycaster* raycaster = nullptr;
    bool blocksRaycasts = true;
};

enum class CanvasPurpose {
    Drawing,   ///< Leaves out what cannot be seen, and shows controls as they look when pressed or disabled.
    Touching,  ///< Has every object, where it really is.
};

/// The objects that a canvas draws itself, in drawing order. The next call reuses the list.
std::span<const CanvasItem> CollectItems(const Canvas& canvas, const Mat4& worldToScreen, CanvasPurpose purpose);

}  // namespace Engine
