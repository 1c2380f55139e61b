/*
 * Fills a shot from a definition and turns its sun angles into a direction. Read starts from the
 * struct's own defaults, overwrites what the definition names and checks the values last, because
 * 'size' and 'unit' can each make up for the lack of the other.
 */
#include "bake/model/sprite/Shot.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

namespace Bake {

Shot Shot::Read(const Value& definition) {
    Shot shot{.where = definition.Where()};
    for (const auto& [key, field] : {std::pair{"density", &Shot::density},
                                     {"unit", &Shot::unit},
                                     {"margin", &Shot::margin},
                                     {"yaw", &Shot::yaw},
                                     {"pitch", &Shot::pitch},
                                     {"fov", &Shot::fov},
                                     {"aoReach", &Shot::aoReach},
                                     {"shadow", &Shot::shadow},
                                     {"corner", &Shot::corner}}) {
        // The present value doubles as the fallback, so a missing key leaves the default.
        shot.*field = definition.Get(key, shot.*field);
    }
    if (const auto value = definition.Find("size")) shot.size = value->Pair();
    if (const auto value = definition.Find("lookAt")) shot.lookAt = value->Triple();
    if (const auto value = definition.Find("sun")) shot.sun = value->Pair();
    if (const auto value = definition.Find("sunColor")) shot.sunColor = value->Color();
    if (const auto value = definition.Find("skyColor")) shot.skyColor = value->Color();
    if (const auto value = definition.Find("background")) {
        // A single colour becomes a list of one, so its front and back are the same and the
        // renderer's blend between them stays flat.
        std::ranges::transform(value->IsList() ? value->Items() : std::vector{*value},
                               std::back_inserter(shot.background), &Value::Color);
    }

    if (!shot.size && shot.unit <= 0) definition.Fail("a sprite needs a 'size', a 'unit' or both");
    if (shot.lookAt && (!shot.size || shot.unit <= 0)) definition.Fail("'lookAt' needs both 'size' and 'unit'");
    if (shot.density <= 0 || shot.aoReach <= 0 || shot.sun.y <= 0) {
        definition.Fail("'density', 'aoReach' and the sun's pitch must be above 0");
    }
    return shot;
}

Vec3 Shot::SunDirection() const {
    // The sun's yaw counts from the camera's: by default 45 + 38 = 83 degrees. The rays run along
    // the turned FORWARD, so the negated axis points back at the sun.
    return Engine::FromEuler({sun.y, yaw + sun.x, 0}) * -Engine::FORWARD;
}

}  // namespace Bake
