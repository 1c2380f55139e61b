#pragma once

#include "bake/model/language/Value.h"

namespace Bake {

/// The colour, glow and material slot that a shape gives its faces, or that a group hands down to its shapes.
class Paint {
public:
    /// The keys that are handed down.
    static constexpr std::string_view KEYS = "color glow slot";
    /// The keys of a basic shape that paint some of its faces otherwise.
    static constexpr std::string_view PATTERN_KEYS = "faces bands stripes";
    /// The keys that work on finished faces.
    static constexpr std::string_view FINISH_KEYS = "tint vary speckle slots flatten";

    /// Plain white, in the slot "main".
    Paint();

    /// This paint with what a shape's own keys change.
    Paint Under(const Value& shape) const;
    /// Paints a basic shape, patterns included.
    void Apply(Faces& faces, const Value& shape) const;
    static void Finish(Faces& faces, const Value& shape);
    /// Gives a slot another colour, as a renderer does at run time.
    static void Recolor(Faces& faces, std::string_view slot, Vec3 color);

private:
    /// From a colour or from a map of KEYS.
    Paint Patch(const Value& paint) const;
    void Cover(Face& face, const Bounds& extent) const;

    std::vector<Vec3> _gradient{Vec3(1)};  ///< From the shape's bottom to its top.
    float _glow = 0;
    std::shared_ptr<const Engine::MeshMaterial> _material;
};

}  // namespace Bake
