/*
 * Turns a collider's local settings into a box in world space, and keeps `Contacts` informed of
 * which colliders are enabled.
 */
#include "engine/physics/Collider.h"

#include "engine/assets/Properties.h"
#include "engine/physics/Contacts.h"

namespace Engine {

OrientedBox Collider::WorldBox() const {
    const Mat4& world = Object().WorldMatrix();
    OrientedBox box{.center = world * Vec4{_center, 1}};
    for (int axis = 0; axis < 3; ++axis) {
        const float scale = glm::length(Vec3{world[axis]});
        // At zero scale the default axis stays, which avoids a division by zero, and the half size
        // becomes 0. A size of 2 at scale 3 gives a half size of 3.
        if (scale > 0) box.axes[axis] = Vec3{world[axis]} / scale;
        box.halfSize[axis] = _size[axis] * scale / 2;
    }
    return box;
}

void Collider::Configure(const Properties& settings) {
    settings.Read("center", _center);
    settings.Read("size", _size);
}

void Collider::OnEnable() {
    Contacts::Get().Add(*this);
}

void Collider::OnDisable() {
    Contacts::Get().Remove(*this);
}

}  // namespace Engine
