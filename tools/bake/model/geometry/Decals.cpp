/*
 * Cuts the shape of each stamp out of the host faces that look its way, and returns the pieces as
 * new faces just above the host. Concave stamps are split into triangles first, since the clipping
 * needs a convex outline. Prints gather in stamp order, and each new one is compared with those
 * before it to find its layer. They are lifted only at the end, so all clipping and comparing
 * happens on the host's own surface.
 */
#include "bake/model/geometry/Decals.h"

#include <algorithm>

namespace Bake {
namespace {

constexpr float LAYER_THICKNESS = 0.008F;
/// A face that is more nearly edge-on to the stamp than this cosine takes no print.
constexpr float MIN_FACING = 0.2F;
constexpr float MIN_PRINT_AREA = 1e-5F;

struct Print {
    Face face;
    size_t hostIndex = 0;
    int layer = 1;
};

bool HasArea(const Face& face) {
    return glm::length(face.AreaVector()) > MIN_PRINT_AREA;
}

/// The part of `face` that lies straight before or behind the convex `stamp`.
Face Under(const Face& stamp, Face face) {
    const Vec3 normal = stamp.Normal();
    for (size_t index = 0; index < stamp.corners.size() && !face.corners.empty(); ++index) {
        const Vec3 from = stamp.corners[index].position;
        const Vec3 to = stamp.corners[(index + 1) % stamp.corners.size()].position;
        // The cross product points into the stamp from this edge, so clipping by every edge in
        // turn leaves what lies inside all of them.
        face = face.Clipped(from, glm::cross(normal, to - from));
    }
    return face;
}

/// The stamp's colour at a point, so that a gradient survives the printing.
Vec3 ColorAt(const Face& stamp, Vec3 point) {
    const auto [low, high] =
        std::ranges::minmax(stamp.corners, {}, [](const Corner& corner) { return corner.position.y; });
    // A level stamp has no height to spread a gradient over, and the division below would be by
    // zero.
    if (low.position.y == high.position.y) return low.color;
    const float share = (point.y - low.position.y) / (high.position.y - low.position.y);
    return glm::mix(low.color, high.color, std::clamp(share, 0.0F, 1.0F));
}

void Press(const Face& stamp, const Faces& host, std::vector<Print>& prints) {
    const Vec3 normal = stamp.Normal();
    std::vector<Print> fresh;
    int layer = 1;
    for (size_t index = 0; index < host.size(); ++index) {
        if (glm::dot(host[index].Normal(), normal) < MIN_FACING) continue;
        Face face = Under(stamp, host[index]);
        if (!HasArea(face)) continue;
        for (const Print& earlier : prints) {
            if (earlier.hostIndex == index && earlier.layer >= layer && HasArea(Under(stamp, earlier.face))) {
                // The whole stamp takes one layer, the highest that any of its pieces needs. If
                // one piece covers a print of layer 2, all go to layer 3 and are lifted by 0.024.
                layer = earlier.layer + 1;
            }
        }
        face.material = stamp.material;
        for (Corner& corner : face.corners) {
            corner.color = ColorAt(stamp, corner.position);
            corner.glow = stamp.corners.front().glow;
        }
        fresh.push_back({std::move(face), index});
    }
    // The pieces wait in `fresh` because a later host face may still raise the layer.
    for (Print& print : fresh) {
        print.layer = layer;
        prints.push_back(std::move(print));
    }
}

}  // namespace

Faces PrintDecals(const Faces& host, const Faces& stamps) {
    std::vector<Print> prints;
    for (const Face& stamp : stamps) {
        for (const Face& convex : stamp.IsConvex() ? Faces{stamp} : stamp.Triangles()) {
            Press(convex, host, prints);
        }
    }
    Faces faces;
    for (Print& print : prints) {
        for (Corner& corner : print.face.corners) {
            corner.position += corner.normal * (LAYER_THICKNESS * static_cast<float>(print.layer));
        }
        faces.push_back(std::move(print.face));
    }
    return faces;
}

}  // namespace Bake
