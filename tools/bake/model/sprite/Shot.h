#pragma once

#include "bake/model/language/Value.h"

namespace Bake {

/// How a sprite is taken of a scene: the picture, the camera and the light. Angles are in degrees and lengths on the
/// picture in layout units.
struct Shot {
    static constexpr std::string_view KEYS =
        "size density unit margin yaw pitch fov lookAt sun sunColor skyColor aoReach shadow background corner";

    std::optional<Vec2> size;  ///< Without one the picture is cut to fit the scene.
    float density = 2;
    float unit = 0;  ///< The length of one unit of the scene; 0 fits the scene into the picture.
    float margin = 6;

    float yaw = 45;  ///< At 0 the camera looks along +z, at 90 along +x.
    float pitch = 30;
    float fov = 0;               ///< Vertical; 0 is orthographic.
    std::optional<Vec3> lookAt;  ///< The point in the middle of the picture.

    Vec2 sun{38, 52};  ///< The yaw of its rays, from the camera's, and their pitch.
    Vec3 sunColor{1, 0.98F, 0.89F};
    Vec3 skyColor{0.92F, 0.92F, 1};
    float aoReach = 3;
    float shadow = 0;  ///< The opacity of the shadow on an unseen ground at y = 0.

    std::vector<Vec3> background;  ///< None, one colour, or the bottom's and the top's.
    float corner = 0;

    Location where;

    static Shot Read(const Value& definition);

    /// Towards the sun.
    Vec3 SunDirection() const;
};

}  // namespace Bake
