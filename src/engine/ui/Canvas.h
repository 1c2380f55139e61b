#pragma once

#include <memory>
#include <string>

#include "engine/render/Drawable.h"
#include "engine/scene/Component.h"

namespace Engine {

class CanvasBatch;

/// The root of a piece of interface. What is below it is drawn in hierarchy order: parents first, last child on top.
///
/// - An overlay canvas is drawn after all cameras; its world units are screen pixels from the bottom left.
/// - A camera canvas fills its camera's view at `planeDistance`, and that camera draws it. Without one it is an
///   overlay, or with `needsCamera` not drawn at all.
/// - A world canvas keeps its own size and placement, and is drawn by each camera that sees its object's layer.
///
/// A canvas under another takes its mode and camera from the root one. With overridden sorting it is drawn by itself,
/// by sorting order, free of the masks above it, and in a world canvas on its own object's layer.
///
/// Settings: `mode` (overlay, camera, world; camera if one is given), `camera` (a path; a world canvas takes touches
/// through it, or else through the last camera that sees it), `planeDistance` (10), `sortingLayer` (a name only),
/// `sortingOrder`, `overrideSorting` (by default, whether `sortingOrder` is given), `needsCamera` (false).
class Canvas final : public Component, public Drawable {
public:
    enum class Mode { Overlay, Camera, World };

    /// The outermost canvas, which may be this one.
    const Canvas& Root() const;
    bool IsRoot() const { return &Root() == this; }

    Mode RenderMode() const { return Root()._mode; }
    void SetRenderMode(Mode mode);
    Ref<Camera> WorldCamera() const { return Root()._camera; }
    void SetWorldCamera(Ref<Camera> camera);
    /// The camera through which it is seen and touched; none for an overlay.
    Ref<Camera> ViewingCamera() const;

    bool OverridesSorting() const { return _overridesSorting; }
    void SetOverrideSorting(bool overrides) { _overridesSorting = overrides; }
    /// Those of the canvas above, unless this one is the root or overrides sorting.
    const std::string& SortingLayerName() const { return Sorter()._sortingLayer; }
    int SortingOrder() const override { return Sorter()._sortingOrder; }
    void SetSortingLayerName(std::string name) { _sortingLayer = std::move(name); }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    /// Screen pixels per layout unit; 1 for a world canvas.
    float ScaleFactor() const;
    /// Sizes and places a root canvas for the screen and its camera. The frame loop calls it.
    void Fit();

    /// Whether it is drawn by itself, rather than as a part of the canvas above.
    bool StandsAlone() const { return _overridesSorting || Above() == nullptr; }
    /// Takes the world to screen pixels, after the division by w.
    Mat4 WorldToScreen() const;

    bool IsOverlay() const override;
    bool IsSeenBy(const Camera& camera) const override;
    Vec3 SortingPosition() const override;
    bool HidesScreen() const override;
    void Prepare(const DrawContext& context, ChangeTracker& changes) override;
    void Draw(const DrawContext& context) override;

private:
    void Configure(const Properties& settings) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    const Canvas* Above() const;
    const Canvas& Sorter() const;

    Mode _mode = Mode::Overlay;
    Ref<Camera> _camera;
    bool _needsCamera = false;
    float _planeDistance = 10;
    bool _overridesSorting = false;
    /// What it showed in the last frame that it was prepared for.
    std::shared_ptr<CanvasBatch> _batch;
    std::string _sortingLayer = "Default";
    int _sortingOrder = 0;
};

/// Where a screen point (pixels from the bottom left) lies in the local space of an object under a canvas.
/// The origin when the object is scaled to nothing.
Vec2 ScreenToLocalPoint(const SceneObject& object, Vec2 screenPoint);
Vec2 LocalToScreenPoint(const SceneObject& object, Vec2 localPoint);

}  // namespace Engine
