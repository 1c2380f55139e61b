/*
 * Builds a scene of one camera and one square of ground, both created with the object and
 * destroyed with it.
 */
#include "support/BareGround.h"

#include <array>

#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

using namespace Engine;

namespace {

constexpr float CAMERA_PITCH = 60;
constexpr float CAMERA_DISTANCE = 70;

}  // namespace

BareGround::BareGround(float width)
    : _camera(SceneObject::Create("Camera")->Add<Camera>()), _ground(SceneObject::Create("Ground")) {
    SceneObject& eye = _camera->Object();
    eye.SetEulerAngles({CAMERA_PITCH, 0, 0});
    eye.SetPosition(-eye.Forward() * CAMERA_DISTANCE);
    // The visible height is the width over the aspect, and half of it over the distance is the
    // tangent of half the angle. With width 12 on a 540 by 960 screen that is 21.3 high, 10.7 /
    // 70, and so about 17.3 degrees.
    _camera->SetFieldOfView(glm::degrees(2 * std::atan(width / Screen::Aspect() / 2 / CAMERA_DISTANCE)));

    const std::array<Vec3, 4> corners{{{-1, 0, -1}, {1, 0, -1}, {-1, 0, 1}, {1, 0, 1}}};
    _ground->SetLocalScale(CAMERA_DISTANCE * 2);
    _ground->Add<MeshFilter>()->SetSharedMesh(Mesh::Create(corners, {}, {}, std::array{0, 2, 1, 2, 3, 1}));
    Material& material = _ground->Add<MeshRenderer>()->OwnMaterial();
    material.color = Color::FromRgba(0xB4BCC8FF);
    material.groundLayer = 1;
}

BareGround::~BareGround() {
    _camera->Object().Destroy();
    _ground->Destroy();
}

// Red goes from 0.2 to 0.8 and back, say, so the background differs from the frame before.
void BareGround::Spoil() const {
    _camera->SetBackgroundColor({1 - _camera->BackgroundColor().r, 0, 0});
}
