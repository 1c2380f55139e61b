#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace Engine {

/// The sun and the sky. The defaults are a sunny day, in which level ground shows about its own colour.
struct Lighting {
    Color color = Color::FromRgba(0xFFF0D0FF);
    float intensity = 0.68F;
    /// How much of the sun a shadow takes away; at 0 no shadows are worked out.
    float shadowStrength = 1;
    /// The light on what faces up, and on what faces down, sun or no sun.
    Color sky = Color::FromRgba(0xB2BCD4FF);
    Color ground = Color::FromRgba(0xCCBEAAFF);
};

/// Lights the scene, with the sun shining along its object's +z. Of several, the last one enabled counts.
///
/// Settings: the fields of Lighting.
class Light : public Component {
public:
    Lighting& Settings() { return _lighting; }

    /// The default day when no light is enabled.
    static Lighting CurrentLighting();
    /// The way the sunlight travels.
    static Vec3 CurrentDirection();

private:
    void Configure(const Properties& settings) override;
    void OnEnable() override;
    void OnDisable() override;

    Lighting _lighting;
};

}  // namespace Engine
