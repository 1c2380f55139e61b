#pragma once

#include "engine/render/ParticleSettings.h"
#include "engine/render/Quad.h"

namespace Engine {

/// One particle's birth, flight and look. It lives in the space that its system's settings name.
struct Particle {
    /// A new one in the emitter's own space; `serial` counts those emitted before it.
    static Particle Emit(const ParticleSettings& settings, size_t serial);

    /// Carries it into the space that the matrix leads to.
    void Transform(const Mat4& matrix);
    /// `worldAxes` turns a direction of the world into the particle's space.
    void Advance(const ParticleSettings& settings, Quat worldAxes, float seconds);
    bool IsDead() const { return age >= lifetime; }
    /// Faces a viewer with these axes, given in the particle's space.
    Quad ToQuad(const ParticleSettings& settings, Vec3 viewRight, Vec3 viewUp) const;

    Vec3 position{0};
    Vec3 velocity{0};
    float scale = 1;  ///< Of the settings' lengths.
    float age = 0;
    float lifetime = 0;
    float size = 0;
    float rotation = 0;  ///< Radians at birth.
    float spin = 0;
    float phase = 0;  ///< Keeps it from swaying and fluttering in step with the others.
    Color color;
    const Sprite* sprite = nullptr;
};

}  // namespace Engine
