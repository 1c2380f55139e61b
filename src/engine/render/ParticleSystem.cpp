/*
 * Runs particle emitters from their start to their quads. Begin puts a system on the roster,
 * AdvanceAll steps the systems listed there, and AppendQuads turns their living particles into
 * quads. A system leaves the roster when it neither emits nor has particles, or when it is
 * disabled. `_isOnRoster` mirrors that membership, so that a system is not listed twice.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/render/Roster.h"

namespace Engine {
namespace {

constexpr float PREWARM_STEP = 0.1F;

template <class Visit>
void ForEachSystem(const SceneObject& object, Visit visit) {
    for (int index = 0; index < object.ComponentCount(); ++index) {
        if (auto* system = dynamic_cast<ParticleSystem*>(&object.ComponentAt(index))) visit(*system);
    }
    for (int index = 0; index < object.ChildCount(); ++index) {
        ForEachSystem(object.ChildAt(index), visit);
    }
}

}  // namespace

void ParticleSystem::Play() {
    ForEachSystem(Object(), [](ParticleSystem& system) { system.Begin(); });
}

void ParticleSystem::Stop() {
    ForEachSystem(Object(), [](ParticleSystem& system) { system._isPlaying = false; });
}

void ParticleSystem::Clear() {
    ForEachSystem(Object(), [](ParticleSystem& system) { system._particles.clear(); });
}

bool ParticleSystem::IsPlaying() const {
    bool isPlaying = false;
    ForEachSystem(Object(), [&](const ParticleSystem& system) { isPlaying = isPlaying || system._isPlaying; });
    return isPlaying;
}

void ParticleSystem::OnEnable() {
    if (_settings.playOnCreate) Begin();
}

void ParticleSystem::OnDisable() {
    _isPlaying = false;
    _particles.clear();
    if (std::exchange(_isOnRoster, false)) std::erase(Roster<ParticleSystem>(), this);
}

void ParticleSystem::Begin() {
    // A system that does not loop passes this test while playing: it starts its round again and
    // keeps the particles it has.
    if (!IsEnabled() || !Object().IsActive() || (_isPlaying && _settings.loop)) return;
    _isPlaying = true;
    _isFresh = true;
    _time = -_settings.delay;
    // The first particle comes at once.
    _owed = _settings.rate > 0 ? 1 : 0;
    if (!std::exchange(_isOnRoster, true)) Roster<ParticleSystem>().push_back(this);
}

// Members leave through the predicate's result, so nothing that Advance calls may add to the
// roster or erase from it. A playing system in its delay has a negative time, counts as emitting
// and stays.
void ParticleSystem::AdvanceAll(float seconds) {
    std::erase_if(Roster<ParticleSystem>(), [seconds](ParticleSystem* system) {
        system->Advance(seconds);
        system->_isOnRoster = system->IsEmitting() || !system->_particles.empty();
        if (!system->_isOnRoster) system->_isPlaying = false;
        return !system->_isOnRoster;
    });
}

void ParticleSystem::Advance(float seconds) {
    const Mat4 emitter = Object().DrawnMatrix();
    const Quat worldAxes = IsLocal() ? glm::conjugate(Object().Rotation()) : NO_ROTATION;
    const auto step = [&](float length) {
        // Old particles move before Emit, which advances a newborn by its own share of the step;
        // the other way round it would move twice. The sweep comes last, so it also takes newborns
        // that have outlived their lifetime.
        for (Particle& particle : _particles) {
            particle.Advance(_settings, worldAxes, length);
        }
        if (IsEmitting()) Emit(length, emitter, worldAxes);
        std::erase_if(_particles, [](const Particle& particle) { return particle.IsDead(); });
    };

    if (std::exchange(_isFresh, false)) {
        // Without this, the first world particles would trail back to wherever the object was when
        // it last advanced.
        _lastOrigin = emitter[3];
        const bool isPrewarmed = _settings.prewarm && _settings.loop;
        // Covers the delay and the longest life: 0.5 and 2 seconds give 25 steps of 0.1.
        const int steps = isPrewarmed ? static_cast<int>((_settings.delay + _settings.lifetime.max) / PREWARM_STEP) : 0;
        for (int index = 0; index < steps; ++index) {
            step(PREWARM_STEP);
        }
    }
    step(seconds);
    _lastOrigin = emitter[3];
}

int ParticleSystem::CountBurstParticles(float from, float to) const {
    int count = 0;
    for (const ParticleSettings::Burst& burst : _settings.bursts) {
        // The end is left out, so a burst on the border between two steps goes off once.
        if (burst.time >= from && burst.time < to) count += burst.count;
    }
    return count;
}

void ParticleSystem::Emit(float seconds, const Mat4& emitter, Quat worldAxes) {
    // `lateness` is the share of these seconds that has passed since the birth. It keeps a fast emitter's trail even.
    const auto emitOne = [&](float lateness) {
        // A particle over the limit is lost, not put off: the loops below count it all the same.
        if (std::ssize(_particles) >= _settings.maxParticles) return;
        Particle& particle = _particles.emplace_back(Particle::Emit(_settings, _emitted++));
        if (!IsLocal()) {
            particle.Transform(emitter);
            // An emitter that went from x = 0 to x = 4 bears a particle of lateness 0.25 at 4 + (0
            // - 4) * 0.25 = 3.
            particle.position += (_lastOrigin - Vec3{emitter[3]}) * lateness;
        }
        particle.Advance(_settings, worldAxes, seconds * lateness);
    };

    const float from = _time;
    _time += seconds;
    // Stopping at exactly 0 too leaves a burst at time 0 to the first step that goes beyond it.
    if (_time <= 0) return;
    const float end = _settings.loop ? _time : std::min(_time, _settings.duration);
    const float earned = _settings.rate * (end - std::max(from, 0.0F));
    // At a rate of 20, a first step of 0.1 seconds earns 2 on top of the 1 from Begin. The 3 owed
    // come out with lateness 1, 0.5 and 0, and the next step gives 0.5 and 0. The test of `earned`
    // avoids dividing by 0.
    for (_owed += earned; _owed >= 1 && earned > 0; _owed -= 1) {
        emitOne(std::min((_owed - 1) / earned, 1.0F));
    }

    int bursting = CountBurstParticles(from, _time);
    // With a duration of 1, a step from 0.9 to 1.2 first counts bursts from 0.9 on, then wraps to
    // 0.2 and counts those in [0, 0.2) of the new round.
    while (_settings.loop && _time >= _settings.duration) {
        _time -= _settings.duration;
        bursting += CountBurstParticles(0, _time);
    }
    for (int index = 0; index < bursting; ++index) {
        emitOne(0);
    }
}

void ParticleSystem::AppendQuads(std::vector<Quad>& quads, Vec3 viewRight, Vec3 viewUp) const {
    if (_particles.empty()) return;
    const Mat4 toWorld = IsLocal() ? Object().DrawnMatrix() : Mat4{1};
    // Taken by value, because Transform would otherwise move the living particle whenever it is
    // drawn.
    for (Particle particle : _particles) {
        if (IsLocal()) particle.Transform(toWorld);
        quads.push_back(particle.ToQuad(_settings, viewRight, viewUp));
    }
}

}  // namespace Engine
