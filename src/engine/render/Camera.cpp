/*
 * Holds a camera's lens settings and converts between world, viewport and screen. `ViewSizeAt` is
 * the common base: the projection matrix and the point conversions take their scale from it, so
 * what is drawn and what is picked agree. Viewport points run from 0 to 1 across the view and
 * carry the distance ahead of the camera in `z`. Cameras list themselves in a roster, from which
 * `Main` chooses.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/assets/Properties.h"
#include "engine/device/Screen.h"
#include "engine/render/Roster.h"

namespace Engine {
namespace {

constexpr std::string_view MAIN_TAG = "MainCamera";
// In millimetres, as `SetFocalLength` takes them. At 90 degrees the focal length is 12 / tan(45°)
// = 12.
constexpr float HALF_FILM_HEIGHT = 12;
// At 0 degrees the view would have no size, and toward 180 it would grow without bound.
constexpr float MIN_FIELD_OF_VIEW = 0.01F;
constexpr float MAX_FIELD_OF_VIEW = 179;
/// Keeps a point in the camera's own plane from dividing by zero.
constexpr float MIN_DISTANCE = 1e-6F;

uint32_t ReadLayerMask(const Properties& names) {
    uint32_t mask = 0;
    for (const Properties& name : names.Items()) {
        const int layer = Layer::FromName(name.ToText());
        if (layer < 0) name.Fail("there is no such layer");
        mask |= 1U << layer;
    }
    return mask;
}

}  // namespace

Camera::Camera() {
    // Appending keeps the roster in order of construction, which `Main` relies on to find the
    // oldest.
    Roster<Camera>().push_back(this);
}

Camera::~Camera() {
    std::erase(Roster<Camera>(), this);
}

Ref<Camera> Camera::Main() {
    Camera* oldest = nullptr;
    for (Camera* camera : Roster<Camera>()) {
        if (!camera->IsWorking()) continue;
        // The first working camera with the tag wins at once. Failing that it is the oldest
        // working one, and null if none works.
        if (camera->Object().Tag() == MAIN_TAG) return camera;
        if (oldest == nullptr) oldest = camera;
    }
    return oldest;
}

void Camera::Configure(const Properties& settings) {
    // The setter is used so that the value read is clamped too.
    SetFieldOfView(settings.Get("fieldOfView", _fieldOfView));
    settings.Read("lensShift", _lensShift);
    settings.Read("orthographic", _isOrthographic);
    settings.Read("orthographicSize", _orthographicSize);
    settings.Read("near", _near);
    settings.Read("far", _far);
    settings.Read("background", _background);
    settings.Read("clear", _clears);
    settings.Read("depth", _depth);
    if (const Properties layers = settings["layers"]) _layerMask = ReadLayerMask(layers);
    // Naming an axis also switches the sort mode; without one both stay as they were.
    if (const Properties axis = settings["sortAxis"]) {
        _sortMode = SortMode::CustomAxis;
        _sortAxis = axis.As<Vec3>();
    }
}

void Camera::SetFieldOfView(float degrees) {
    _fieldOfView = std::clamp(degrees, MIN_FIELD_OF_VIEW, MAX_FIELD_OF_VIEW);
}

float Camera::FocalLength() const {
    return HALF_FILM_HEIGHT / std::tan(glm::radians(_fieldOfView) / 2);
}

void Camera::SetFocalLength(float millimetres) {
    // A length of 50 gives about 27 degrees. With `atan2` a length of 0 gives 180 degrees, which
    // is then clamped, and not a division by zero.
    SetFieldOfView(glm::degrees(2 * std::atan2(HALF_FILM_HEIGHT, millimetres)));
}

float Camera::Aspect() const {
    return Screen::Aspect();
}

Vec2 Camera::ViewSizeAt(float distance) const {
    // `_orthographicSize` is half the view's height at any distance. In perspective at 90 degrees,
    // a distance of 5 gives a height of 10.
    const float halfHeight = _isOrthographic ? _orthographicSize : distance * std::tan(glm::radians(_fieldOfView) / 2);
    return Vec2{Aspect(), 1} * (2 * halfHeight);
}

Mat4 Camera::ViewMatrix() const {
    // The inverse of the camera's pose: the position is subtracted first, then the rotation
    // undone. The object's scale plays no part.
    return glm::translate(glm::mat4_cast(glm::conjugate(Object().Rotation())), -Object().Position());
}

Mat4 Camera::ProjectionMatrix() const {
    const Vec2 half = ViewSizeAt(_near) * 0.5F;
    const Mat4 centered = _isOrthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, _near, _far)
                                          : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, _near, _far);
    // The shift comes after the projection, so it is the same at every depth once divided by `w`.
    // A center of 0.75 moves the image by 0.5 in clip space, and 0.5 leaves it in place.
    return glm::translate(Mat4{1}, Vec3{ViewportCenter() * 2.0F - 1.0F, 0}) * centered;
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 seen = glm::conjugate(Object().Rotation()) * (world - Object().Position());
    // Behind a perspective camera the size is negative and the point comes out mirrored, so
    // callers must check the sign of `z`.
    const Vec2 size = ViewSizeAt(std::abs(seen.z) < MIN_DISTANCE ? MIN_DISTANCE : seen.z);
    return {Vec2{seen} / size + ViewportCenter(), seen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return WorldToViewportPoint(world) * Vec3{Screen::Size(), 1};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    // Undoes `WorldToViewportPoint`, given the distance in `z`.
    const Vec3 seen{(Vec2{viewport} - ViewportCenter()) * ViewSizeAt(viewport.z), viewport.z};
    return Object().Position() + Object().Rotation() * seen;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ViewportToWorldPoint(screen / Vec3{Screen::Size(), 1});
}

Ray Camera::ViewportPointToRay(Vec2 viewport) const {
    // The ray starts on the near plane, so it skips whatever is closer. Taking a second point on
    // the far plane suits both projections: orthographic rays come out parallel.
    const Vec3 origin = ViewportToWorldPoint({viewport, _near});
    return {origin, Normalized(ViewportToWorldPoint({viewport, _far}) - origin)};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    return ViewportPointToRay(screen / Screen::Size());
}

}  // namespace Engine
