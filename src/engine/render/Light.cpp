/*
 * Keeps the enabled lights in a roster in the order of enabling and lets the last one decide. When
 * that one is disabled, the one enabled before it counts again.
 */
#include "engine/render/Light.h"

#include "engine/assets/Properties.h"
#include "engine/render/Roster.h"

namespace Engine {
namespace {

constexpr Vec3 DEFAULT_SUN_ANGLES{56, 108, 0};

}  // namespace

Lighting Light::CurrentLighting() {
    // Returned by value, so what a caller holds does not follow later changes to the light.
    return Roster<Light>().empty() ? Lighting{} : Roster<Light>().back()->_lighting;
}

Vec3 Light::CurrentDirection() {
    return Roster<Light>().empty() ? FromEuler(DEFAULT_SUN_ANGLES) * FORWARD
                                   : Roster<Light>().back()->Object().Forward();
}

void Light::Configure(const Properties& settings) {
    settings.Read("color", _lighting.color);
    settings.Read("intensity", _lighting.intensity);
    settings.Read("shadowStrength", _lighting.shadowStrength);
    settings.Read("sky", _lighting.sky);
    settings.Read("ground", _lighting.ground);
}

void Light::OnEnable() {
    Roster<Light>().push_back(this);
}

void Light::OnDisable() {
    std::erase(Roster<Light>(), this);
}

}  // namespace Engine
