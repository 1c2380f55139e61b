#pragma once

#include <vector>

#include "engine/render/Particle.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Emits sprites that face the viewer. Cameras draw it unless a canvas has taken it over. While it has nothing to emit
/// or show it costs nothing.
///
/// Settings: the fields of ParticleSettings.
///
///     +ParticleSystem: {sprite: particle_puff, loop: true, rate: 20, space: world, shape: cone, angle: 15,
///                       speed: [1, 2], size: [0.4, 0.6], sizeOverLife: [0.5, 1, 1.3], alphaOverLife: [1, 0.8, 0]}
class ParticleSystem : public Component {
public:
    /// Change the sprites only while it has no particles.
    ParticleSettings& Settings() { return _settings; }
    const ParticleSettings& Settings() const { return _settings; }

    // These four take in the systems on the objects below it.

    /// Starts emitting from the beginning; a looping system that is playing just goes on. Does nothing while inactive.
    void Play();
    /// Ends the emission. The particles live out their lives.
    void Stop();
    /// Removes the particles.
    void Clear();
    /// From Play until Stop, or until the last particle of a system that does not loop has died.
    bool IsPlaying() const;

    size_t ParticleCount() const { return _particles.size(); }
    /// Adds its particles in world space, oldest first, facing a viewer with these axes. The defaults suit a canvas.
    void AppendQuads(std::vector<Quad>& quads, Vec3 viewRight = RIGHT, Vec3 viewUp = UP) const;
    bool IsDrawnByCanvas() const { return _isDrawnByCanvas; }
    void SetDrawnByCanvas(bool drawn) { _isDrawnByCanvas = drawn; }

    /// For the frame loop.
    static void AdvanceAll(float seconds);

private:
    void Configure(const Properties& settings) override { _settings.Configure(settings); }
    void OnEnable() override;
    void OnDisable() override;

    void Begin();
    void Advance(float seconds);
    /// `emitter` is the object's matrix at the end of these seconds.
    void Emit(float seconds, const Mat4& emitter, Quat worldAxes);
    int CountBurstParticles(float from, float to) const;
    bool IsEmitting() const { return _isPlaying && (_settings.loop || _time < _settings.duration); }
    bool IsLocal() const { return _settings.space == ParticleSettings::Space::Local; }

    ParticleSettings _settings;
    std::vector<Particle> _particles;
    bool _isPlaying = false;
    bool _isOnRoster = false;
    bool _isDrawnByCanvas = false;
    /// Whether it has not advanced since Play. Its object may be placed after that call, so work waits until then.
    bool _isFresh = false;
    float _time = 0;  ///< Into this round; negative during the delay.
    float _owed = 0;  ///< The part of a particle that the rate has earned.
    size_t _emitted = 0;
    Vec3 _lastOrigin{0};
};

}  // namespace Engine
