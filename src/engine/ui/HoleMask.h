#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Cuts a smooth round hole out of all that its object and those below it draw. Touches are not let through.
///
/// Settings: `hole` (the path of the object that is the hole's centre; "Unmask"), `radius` (51: SCREEN pixels, whatever
/// the canvas's scale, times the local x scale of that object).
class HoleMask final : public Component {
public:
    /// Both in screen pixels.
    Vec2 Center() const;
    float Radius() const;

private:
    void Configure(const Properties& settings) override;

    Ref<SceneObject> _hole;
    float _unitRadius = 51;
};

}  // namespace Engine
