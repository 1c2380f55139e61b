/*
 * Works out a particle's life from its settings. Emit throws the dice for its start and its looks,
 * Transform carries it into another space, Advance moves it on by one step, and ToQuad derives the
 * picture for its present age without changing it. Sizes and colours over life are looked up anew
 * for each quad, so they never build up errors from step to step.
 */
#include "engine/render/Particle.h"

#include <algorithm>
#include <numbers>
#include <random>

#include "engine/render/Sprite.h"

namespace Engine {
namespace {

using Shape = ParticleSettings::Shape;

constexpr float FULL_TURN = 2 * std::numbers::pi_v<float>;
/// How much darker a fluttering particle is when it is seen edge on.
constexpr float FLUTTER_SHADE = 0.3F;

// Particles have their own dice, so that how many are shown never changes what the game draws from Random.
std::minstd_rand s_dice;  // NOLINT(cert-msc51-cpp)

float Between(float min, float max) {
    return glm::mix(min, max, std::uniform_real_distribution<float>()(s_dice));
}

float Within(ParticleSettings::Range range) {
    return Between(range.min, range.max);
}

/// A direction at right angles to y.
Vec3 Sideways(bool isFlat) {
    if (isFlat) return Between(-1, 1) < 0 ? -RIGHT : RIGHT;
    const float turn = Between(0, FULL_TURN);
    return {std::cos(turn), 0, std::sin(turn)};
}

/// A direction up to an angle away from +y, spread evenly.
Vec3 Spread(float degrees, Vec3 sideways, bool isFlat) {
    const float limit = glm::radians(degrees);
    // Equal slices of the cosine cover equal areas of a sphere, while equal angles would crowd the
    // directions around +y. In the plane, equal angles are already even. The clamp keeps rounding
    // from handing acos a value outside its range.
    const float tilt = isFlat ? Between(0, limit) : std::acos(std::clamp(Between(std::cos(limit), 1), -1.0F, 1.0F));
    return UP * std::cos(tilt) + sideways * std::sin(tilt);
}

Ray Launch(const ParticleSettings& settings) {
    constexpr float ALL_AROUND = 180;
    const bool isFlat = settings.flat;
    const Vec3 sideways = Sideways(isFlat);
    switch (settings.shape) {
    // One sideways direction serves both the start and the tilt, so a particle leans outwards on
    // the side where it starts.
    case Shape::Cone: return {sideways * settings.radius * Between(0, 1), Spread(settings.angle, sideways, isFlat)};
    case Shape::Sphere: {
        const Vec3 outwards = Spread(ALL_AROUND, sideways, isFlat);
        // Without the root, the starts would crowd more towards the middle.
        return {outwards * settings.radius * std::sqrt(Between(0, 1)), outwards};
    }
    case Shape::Circle: {
        // In the plane, sideways is only left or right, so a flat circle needs a tilt of up to
        // half a turn to reach all around.
        const Vec3 outwards = isFlat ? Spread(ALL_AROUND, sideways, isFlat) : sideways;
        return {outwards * settings.radius, outwards};
    }
    case Shape::Box: {
        const Vec3 corner{Between(-1, 1), Between(-1, 1), isFlat ? 0 : Between(-1, 1)};
        return {corner * settings.box * 0.5F, Spread(settings.angle, sideways, isFlat)};
    }
    case Shape::Point: break;
    }
    return {Vec3{0}, UP};
}

float Blend(float from, float to, float share) {
    return glm::mix(from, to, share);
}

Color Blend(Color from, Color to, float share) {
    return Color::FromVec4(glm::mix(from.ToVec4(), to.ToVec4(), share));
}

template <class T>
T Sample(const std::vector<T>& curve, float progress, T fallback) {
    if (curve.empty()) return fallback;
    const size_t last = curve.size() - 1;
    const float place = progress * static_cast<float>(last);
    // With three values and a progress of 0.75 the place is 1.5, halfway between the second and
    // the third. From a progress of 1 on, both limits lead to the last value.
    const size_t before = std::min(static_cast<size_t>(place), last);
    return Blend(curve[before], curve[std::min(before + 1, last)], place - static_cast<float>(before));
}

}  // namespace

Particle Particle::Emit(const ParticleSettings& settings, size_t serial) {
    const Ray launch = Launch(settings);
    Particle particle{.position = launch.origin,
                      .velocity = launch.direction * Within(settings.speed),
                      .lifetime = Within(settings.lifetime),
                      .size = Within(settings.size),
                      .rotation = glm::radians(Within(settings.rotation)),
                      .spin = glm::radians(Within(settings.spin)),
                      .phase = Between(0, FULL_TURN)};
    if (!settings.color.empty()) {
        // With three colours in a cycle, serial 4 takes the second.
        particle.color = settings.color[(settings.cycleColors ? serial : s_dice()) % settings.color.size()];
    }
    if (!settings.sprite.empty()) particle.sprite = settings.sprite[s_dice() % settings.sprite.size()].get();
    return particle;
}

void Particle::Transform(const Mat4& matrix) {
    // The 1 lets the matrix's translation move the position, and the 0 keeps it out of the
    // velocity.
    position = matrix * Vec4{position, 1};
    velocity = matrix * Vec4{velocity, 0};
    // The length of the x axis stands for all three, so the matrix should scale evenly.
    scale *= glm::length(Vec3{matrix[0]});
}

void Particle::Advance(const ParticleSettings& settings, Quat worldAxes, float seconds) {
    age += seconds;
    velocity -= worldAxes * UP * (settings.gravity * scale * seconds);
    // Exponential decay slows a given velocity by the same amount however the time is cut into
    // steps.
    velocity *= std::exp(-settings.drag * seconds);
    // Wind shifts the position without entering the velocity, so drag does not slow it and stretch
    // does not show it.
    position += (velocity + worldAxes * settings.wind * scale) * seconds;
}

Quad Particle::ToQuad(const ParticleSettings& settings, Vec3 viewRight, Vec3 viewUp) const {
    const float progress = age / lifetime;
    Vec2 half{size * scale * Sample(settings.sizeOverLife, progress, 1.0F) / 2};
    // The size is the width, and the height follows the sprite's shape.
    if (sprite != nullptr) half.y *= sprite->Size().y / sprite->Size().x;
    Color tint = color * Sample(settings.colorOverLife, progress, Color{});
    tint.a *= Sample(settings.alphaOverLife, progress, 1.0F);

    float turn = rotation + spin * age;
    if (settings.stretch > 0) {
        const Vec2 flight{glm::dot(velocity, viewRight), glm::dot(velocity, viewUp)};
        // Points the quad's up along the flight as seen in the view, in place of rotation and
        // spin. Flight straight to the right gives a quarter turn clockwise.
        turn = std::atan2(-flight.x, flight.y);
        half.y += glm::length(flight) * settings.stretch / 2;
    }
    if (settings.flutter > 0) {
        // A negative value mirrors the quad as if it showed its back. At 0 it has no width and its
        // shade is 0.7.
        const float facing = std::cos(phase + age * settings.flutter * FULL_TURN);
        const float shade = 1 - FLUTTER_SHADE * (1 - std::abs(facing));
        half.x *= facing;
        tint = tint * Color{shade, shade, shade};
    }

    // Taking away the sine at age 0 starts the swing at 0, so a new particle appears exactly where
    // it was emitted.
    const float swing = std::sin(phase + age * settings.swayRate * FULL_TURN) - std::sin(phase);
    const float cosine = std::cos(turn);
    const float sine = std::sin(turn);
    return {.center = position + viewRight * (swing * settings.sway * scale),
            .right = (viewRight * cosine + viewUp * sine) * half.x,
            .up = (viewUp * cosine - viewRight * sine) * half.y,
            .color = tint,
            .sprite = sprite,
            .isAdditive = settings.additive,
            .sortingOrder = settings.sortingOrder};
}

}  // namespace Engine
