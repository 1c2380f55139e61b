/*
 * Fills an emitter's settings from a Properties tree. The keys match the field names, and the
 * defaults in the struct are what the reads start from. Ranges and bursts bring a Configure of
 * their own for their nested values. The duration is the one value tested here.
 */
#include "engine/render/ParticleSettings.h"

#include "engine/assets/Archive.h"
#include "engine/assets/Properties.h"
#include "engine/render/Sprite.h"

namespace Engine {

// The order of the pair counts: [0.4, 0.6] gives a min of 0.4 and a max of 0.6.
void ParticleSettings::Range::Configure(const Properties& value) {
    const auto ends = value.As<Vec2>();
    min = ends.x;
    max = ends.y;
}

void ParticleSettings::Burst::Configure(const Properties& value) {
    value.Read("time", time);
    value.Read("count", count);
}

void ParticleSettings::Configure(const Properties& settings) {
    // A looping system subtracts the duration until its time is back inside one round, which would
    // never end with 0. Without the key, the field's present value is tested, 1 by default.
    if (settings.Get("duration", duration) <= 0) settings["duration"].Fail("expected more than 0");
    settings.Read("duration", duration);
    settings.Read("loop", loop);
    settings.Read("delay", delay);
    settings.Read("prewarm", prewarm);
    settings.Read("playOnCreate", playOnCreate);
    settings.Read("rate", rate);
    settings.Read("bursts", bursts);
    settings.Read("maxParticles", maxParticles);

    // The names stand in the order of the enumerators, so a new shape takes the same place in both
    // lists.
    settings.ReadEnum("shape", shape, {"point", "cone", "sphere", "circle", "box"});
    settings.Read("radius", radius);
    settings.Read("angle", angle);
    settings.Read("box", box);
    settings.Read("flat", flat);
    settings.ReadEnum("space", space, {"local", "world"});

    settings.Read("lifetime", lifetime);
    settings.Read("speed", speed);
    settings.Read("size", size);
    settings.Read("rotation", rotation);
    settings.Read("spin", spin);

    settings.Read("gravity", gravity);
    settings.Read("wind", wind);
    settings.Read("drag", drag);
    settings.Read("sway", sway);
    settings.Read("swayRate", swayRate);
    settings.Read("flutter", flutter);
    settings.Read("stretch", stretch);

    settings.Read("sizeOverLife", sizeOverLife);
    settings.Read("alphaOverLife", alphaOverLife);
    settings.Read("colorOverLife", colorOverLife);
    settings.Read("color", color);
    settings.Read("cycleColors", cycleColors);
    settings.Read("sprite", sprite);
    settings.Read("additive", additive);
    settings.Read("sortingOrder", sortingOrder);
}

}  // namespace Engine
