/*
 * Gathers the particle systems below its object once, on creation, and passes each switch on to
 * all of them.
 */
#include "game/cars/ExhaustParticle.h"

#include <algorithm>

#include "engine/render/ParticleSystem.h"

void ExhaustParticle::OnCreate() {
    _exhaustParticles = Object().GetAllInChildren<Engine::ParticleSystem>();
}

void ExhaustParticle::Play() {
    for (const auto& particles : _exhaustParticles) {
        particles->Play();
    }
}

void ExhaustParticle::Stop() {
    for (const auto& particles : _exhaustParticles) {
        particles->Stop();
    }
}

bool ExhaustParticle::IsPlaying() const {
    // With no particle systems at all this is true, as all_of is for an empty range.
    return std::ranges::all_of(_exhaustParticles, [](const auto& particles) { return particles->IsPlaying(); });
}
