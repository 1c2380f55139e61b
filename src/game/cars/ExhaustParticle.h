#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class ParticleSystem;
}

/// The root of an exhaust effect: it switches all the effect's particle systems together.
class ExhaustParticle : public Engine::Component {
public:
    void Play();
    void Stop();
    /// Whether every one of its systems is playing.
    bool IsPlaying() const;
    /// Destroys the whole effect.
    void Destroy() { Object().Destroy(); }

private:
    void OnCreate() override;

    std::vector<Engine::Ref<Engine::ParticleSystem>> _exhaustParticles;
};
