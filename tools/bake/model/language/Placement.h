#pragma once

#include "bake/model/language/Value.h"

/// Where a shape goes, and how many times.
namespace Bake::Placement {

inline constexpr std::string_view KEYS = "at rotate turn scale mirror repeat scatter each seed";

/// One instance of a shape: its keys with the counters `i`, `j`, `k`, `n` and `it` bound, and a seed of its own.
struct Copy {
    Value shape;
    Mat4 offset{1};    ///< About the shape's `at`.
    size_t point = 0;  ///< Which of the points of its `at` it stands on.
};

/// What `each`, `repeat` and `scatter` make of a shape; without them, the shape alone.
std::vector<Copy> CopiesOf(const Value& shape);
/// The copy once for each point of its `at`, each with fresh chance. `named` is its shape with its `let` bound.
std::vector<Copy> AtEachPoint(const Copy& copy, const Value& named);
/// Scales, turns and moves a copy's faces into its parent's space, and mirrors them.
Faces Place(const Faces& faces, const Copy& copy);

}  // namespace Bake::Placement
