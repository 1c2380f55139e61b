#pragma once

#include <cstdint>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Looks along its object's +z and fills the whole screen.
///
/// Viewport points run from (0, 0) at the bottom left to (1, 1), screen points are pixels from the bottom left, and
/// the z of both is the distance in front of the camera.
///
/// Settings: `fieldOfView` (60), `lensShift`, `orthographic` (false), `orthographicSize` (5), `near` (1), `far` (500),
/// `background`, `clear` (true), `depth` (0), `layers` (a list of names; all), `sortAxis`.
class Camera : public Component {
public:
    /// How blended things of one sorting order are ranked: by distance in front of the camera, or along an axis.
    enum class SortMode { Default, CustomAxis };

    Camera();
    ~Camera() override;

    /// The working camera tagged "MainCamera"; without one, the oldest that works.
    static Ref<Camera> Main();
    /// Whether it is enabled on an active object, even if its hooks have yet to run.
    bool IsWorking() const { return IsAlive() && IsEnabled() && Object().IsActive(); }

    /// Vertical, in degrees.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees);
    /// The field of view as millimetres in front of a film 24 mm high.
    float FocalLength() const;
    void SetFocalLength(float millimetres);
    /// Slides a perspective view right and up by these fractions of the screen, without turning it.
    Vec2 LensShift() const { return _lensShift; }
    void SetLensShift(Vec2 shift) { _lensShift = shift; }

    bool IsOrthographic() const { return _isOrthographic; }
    void SetOrthographic(bool orthographic) { _isOrthographic = orthographic; }
    /// Half the height of an orthographic view.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }

    float Near() const { return _near; }
    float Far() const { return _far; }
    /// Width over height.
    float Aspect() const;

    Color BackgroundColor() const { return _background; }
    void SetBackgroundColor(Color color) { _background = color; }
    /// A camera that does not clear draws over the picture of those before it, unless it sees a mesh.
    bool Clears() const { return _clears; }
    void SetClears(bool clears) { _clears = clears; }
    /// Cameras draw from the lowest depth to the highest.
    int Depth() const { return _depth; }
    void SetDepth(int depth) { _depth = depth; }
    /// Bit n stands for layer n.
    uint32_t LayerMask() const { return _layerMask; }
    void SetLayerMask(uint32_t mask) { _layerMask = mask; }
    bool Sees(int layer) const { return (_layerMask >> layer & 1U) != 0; }

    SortMode TransparencySortMode() const { return _sortMode; }
    void SetTransparencySortMode(SortMode mode) { _sortMode = mode; }
    Vec3 TransparencySortAxis() const { return _sortAxis; }
    /// What lies further along it is drawn behind.
    void SetTransparencySortAxis(Vec3 axis) { _sortAxis = axis; }

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    /// It starts on the near plane.
    Ray ViewportPointToRay(Vec2 viewport) const;
    Ray ScreenPointToRay(Vec2 screen) const;
    /// The width and height that the screen spans at a distance in front of the camera.
    Vec2 ViewSizeAt(float distance) const;

private:
    void Configure(const Properties& settings) override;
    /// The viewport point that lies straight ahead.
    Vec2 ViewportCenter() const { return _isOrthographic ? Vec2{0.5F} : 0.5F - _lensShift; }

    float _fieldOfView = 60;
    Vec2 _lensShift{0};
    bool _isOrthographic = false;
    float _orthographicSize = 5;
    float _near = 1;
    float _far = 500;
    Color _background = Color::FromRgba(0x26324BFF);
    bool _clears = true;
    int _depth = 0;
    uint32_t _layerMask = ~0U;
    SortMode _sortMode = SortMode::Default;
    Vec3 _sortAxis = FORWARD;
};

}  // namespace Engine
