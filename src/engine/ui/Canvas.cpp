/*
 * Fits canvases to the screen or a camera's view, maps between their points and the screen, and
 * draws them in batches. A nested canvas takes its overlay state and scale from the topmost one,
 * found by `Root`, while `Sorter` finds the nearest that stands alone, and only such a canvas is
 * drawn by itself. Changes of mode, camera or settings lead back to `Fit`. `Prepare` must come
 * before `Draw`, since it makes the batch.
 */
#include "engine/ui/Canvas.h"

#include "engine/assets/Properties.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Roster.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/draw/CanvasBatch.h"
#include "engine/ui/draw/CanvasDrawing.h"

namespace Engine {
namespace {

/// Leaves an object alone that is in place already, which spares all below it working out their matrices again.
void Place(SceneObject& object, Vec3 position, Quat rotation, float scale) {
    if (object.Position() != position) object.SetPosition(position);
    if (object.Rotation() != rotation) object.SetRotation(rotation);
    if (object.LocalScale() != Vec3{scale}) object.SetLocalScale(scale);
}

// With no canvas found, an object's world units are taken as screen units.
Mat4 LocalToScreen(const SceneObject& object) {
    const Ref<Canvas> canvas = object.GetInParent<Canvas>();
    return canvas ? canvas->WorldToScreen() * object.WorldMatrix() : object.WorldMatrix();
}

}  // namespace

void Canvas::Configure(const Properties& settings) {
    settings.Read("camera", _camera);
    // A camera implies camera mode, but the mode is read afterwards and so has the last word.
    if (_camera) _mode = Mode::Camera;
    settings.ReadEnum("mode", _mode, {"overlay", "camera", "world"});
    settings.Read("needsCamera", _needsCamera);
    settings.Read("planeDistance", _planeDistance);
    settings.Read("sortingLayer", _sortingLayer);
    settings.Read("sortingOrder", _sortingOrder);
    // Giving a sorting order is enough to override sorting, unless `overrideSorting` says
    // otherwise.
    _overridesSorting = settings.Get("overrideSorting", static_cast<bool>(settings["sortingOrder"]));
    Fit();
}

void Canvas::OnCreate() {
    RectTransform::Of(Object());
}

void Canvas::OnEnable() {
    Roster<Canvas>().push_back(this);
    SetShown(true);
    Fit();
}

void Canvas::OnDisable() {
    std::erase(Roster<Canvas>(), this);
    SetShown(false);
}

const Canvas* Canvas::Above() const {
    const Ref<SceneObject> parent = Object().Parent();
    // Starts at the parent, so that a canvas does not find itself.
    return parent ? parent->GetInParent<Canvas>().Get() : nullptr;
}

const Canvas& Canvas::Root() const {
    const Canvas* above = Above();
    return above != nullptr ? above->Root() : *this;
}

const Canvas& Canvas::Sorter() const {
    // Relies on the topmost canvas standing alone, as `Above` gives null there.
    return StandsAlone() ? *this : Above()->Sorter();
}

void Canvas::SetRenderMode(Mode mode) {
    _mode = mode;
    Fit();
}

void Canvas::SetWorldCamera(Ref<Camera> camera) {
    _camera = camera;
    Fit();
}

Ref<Camera> Canvas::ViewingCamera() const {
    if (IsOverlay()) return {};
    if (WorldCamera() || RenderMode() == Mode::Camera) return WorldCamera();
    const int layer = Sorter().Object().GetLayer();
    Camera* last = nullptr;
    for (Camera* camera : Roster<Camera>()) {
        // Of equal depths the later in the roster wins: depths 0, 1, 1 give the third, if it works
        // and sees the layer.
        const bool isLater = last == nullptr || camera->Depth() >= last->Depth();
        if (isLater && camera->IsWorking() && camera->Sees(layer)) last = camera;
    }
    return last;
}

float Canvas::ScaleFactor() const {
    const Canvas& root = Root();
    const auto* scaler = root.Object().As<CanvasScaler>();
    return root._mode != Mode::World && scaler != nullptr && scaler->IsEnabled() ? scaler->ScaleFactor() : 1;
}

void Canvas::Fit() {
    if (_mode == Mode::World || Above() != nullptr) return;
    // On a 1920 by 1080 screen a factor of 2 gives a size of 960 by 540, which the scale set below
    // brings back to the full screen.
    const Vec2 size = Screen::Size() / ScaleFactor();
    RectTransform& rect = RectTransform::Of(Object());
    rect.SetSize(size);
    const Vec2 pivot = rect.Pivot();
    if (IsOverlay()) {
        Place(Object(), {Screen::Size() * pivot, 0}, NO_ROTATION, ScaleFactor());
    } else if (_camera) {
        // The scale makes the canvas as high as the view: 10.8 world units over a size of 540 give
        // 0.02.
        Place(Object(), _camera->ViewportToWorldPoint({pivot, _planeDistance}), _camera->Object().Rotation(),
              _camera->ViewSizeAt(_planeDistance).y / size.y);
    }
}

Mat4 Canvas::WorldToScreen() const {
    const Ref<Camera> camera = ViewingCamera();
    // An overlay lies in screen units already, so it needs no conversion.
    return camera ? RectMath::ToScreenMatrix(camera->ProjectionMatrix() * camera->ViewMatrix()) : Mat4{1};
}

bool Canvas::IsOverlay() const {
    const Canvas& root = Root();
    // Camera mode without a camera falls back to overlay, unless `needsCamera` is set.
    return root._mode == Mode::Overlay || (root._mode == Mode::Camera && !root._camera && !root._needsCamera);
}

bool Canvas::IsSeenBy(const Camera& camera) const {
    if (!StandsAlone()) return false;
    return RenderMode() == Mode::World ? camera.Sees(Object().GetLayer()) : WorldCamera().Get() == &camera;
}

Vec3 Canvas::SortingPosition() const {
    // The parts of a screen's canvas lie in one plane, where only rounding could tell them apart.
    return (RenderMode() == Mode::World ? *this : Root()).Object().Position();
}

bool Canvas::HidesScreen() const {
    return RenderMode() != Mode::World && StandsAlone() && CanvasDrawing::CoversScreen(*this);
}

void Canvas::Prepare(const DrawContext& context, ChangeTracker& changes) {
    if (!StandsAlone()) return;
    if (!_batch) _batch = std::make_shared<CanvasBatch>();
    CanvasDrawing::Prepare(*this, RectMath::ToScreenMatrix(context.viewProjection), *_batch, changes);
}

void Canvas::Draw(const DrawContext& context) {
    if (StandsAlone() && _batch) _batch->Draw(context.region);
}

Vec2 ScreenToLocalPoint(const SceneObject& object, Vec2 screenPoint) {
    // A screen point that cannot be mapped gives (0, 0).
    return RectMath::Unproject(LocalToScreen(object), screenPoint).value_or(Vec2{0});
}

Vec2 LocalToScreenPoint(const SceneObject& object, Vec2 localPoint) {
    return RectMath::Project(LocalToScreen(object), localPoint);
}

}  // namespace Engine
