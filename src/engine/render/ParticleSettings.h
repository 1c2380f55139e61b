#pragma once

#include <memory>
#include <vector>

#include "engine/core/Color.h"

namespace Engine {

class Properties;
class Sprite;

/// What a ParticleSystem emits. The fields are its settings. Lengths are in its object's units (layout units on a
/// canvas), times in seconds and angles in degrees.
struct ParticleSettings {
    /// A number, or `[min, max]` from which each particle draws its own.
    struct Range {
        float min = 0;
        float max = min;

        void Configure(const Properties& value);
    };

    /// `{time: 0, count: 20}`, counted from the start of each round.
    struct Burst {
        float time = 0;
        int count = 0;

        void Configure(const Properties& value);
    };

    /// Where particles start and which way they fly:
    /// - `point`: at the origin, along +y;
    /// - `cone`: within `radius` of the origin across y, up to `angle` away from +y;
    /// - `sphere`: within `radius`, outwards;
    /// - `circle`: on the ring of `radius` around y, outwards;
    /// - `box`: within `box`, up to `angle` away from +y.
    enum class Shape { Point, Cone, Sphere, Circle, Box };
    /// `local` particles move with the object; `world` particles are left behind.
    enum class Space { Local, World };

    void Configure(const Properties& settings);

    float duration = 1;  ///< Of one round of emission.
    bool loop = false;
    float delay = 0;
    bool prewarm = false;      ///< A looping system starts as if it had long been running.
    bool playOnCreate = true;  ///< And whenever it is activated again.
    float rate = 0;            ///< Particles a second.
    std::vector<Burst> bursts;
    int maxParticles = 500;

    Shape shape = Shape::Point;
    float radius = 0;
    float angle = 0;
    Vec3 box{0};
    bool flat = false;  ///< Keeps the shape in the xy plane, as a canvas wants it.
    Space space = Space::Local;

    Range lifetime{1};
    Range speed;
    Range size{1};  ///< The width; the height follows from the sprite.
    Range rotation;
    Range spin;  ///< Degrees a second.

    float gravity = 0;   ///< Acceleration down the world's y; negative rises.
    Vec3 wind{0};        ///< A steady drift along the world's axes.
    float drag = 0;      ///< Speed falls by the factor e in 1 / drag seconds.
    float sway = 0;      ///< How far a particle swings from side to side.
    float swayRate = 1;  ///< Swings a second.
    float flutter = 0;   ///< Tumbles a second, as of confetti or a coin.
    /// Points the sprite's top along the flight, and lengthens it by this many seconds of it.
    float stretch = 0;

    /// Factors spread evenly over a particle's life, such as `[0, 1, 1, 0]`.
    std::vector<float> sizeOverLife;
    std::vector<float> alphaOverLife;
    std::vector<Color> colorOverLife;
    /// One, or a list to pick from.
    std::vector<Color> color;
    bool cycleColors = false;  ///< Takes the colours in turn.
    /// One, or a list to pick from. Without any, particles are plain squares.
    std::vector<std::shared_ptr<Sprite>> sprite;
    bool additive = false;
    int sortingOrder = 0;
};

}  // namespace Engine
