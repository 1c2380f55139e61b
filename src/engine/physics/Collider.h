#pragma once

#include "engine/physics/OrientedBox.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A trigger box that moves with its object. It pushes nothing: the components beside it are told of its contacts,
/// and rays can hit it. Scaled to nothing, it touches nothing.
///
/// Settings: `center` (0) and `size` (1), in the object's own space.
class Collider : public Component {
public:
    void SetCenter(Vec3 center) { _center = center; }
    void SetSize(Vec3 size) { _size = size; }

    OrientedBox WorldBox() const;
    Bounds WorldBounds() const { return WorldBox().WorldBounds(); }
    Vec3 ClosestPoint(Vec3 point) const { return WorldBox().ClosestPoint(point); }
    bool HasTag(std::string_view tag) const { return Object().Tag() == tag; }

private:
    void Configure(const Properties& settings) override;
    void OnEnable() override;
    void OnDisable() override;

    Vec3 _center{0};
    Vec3 _size{1};
};

}  // namespace Engine
