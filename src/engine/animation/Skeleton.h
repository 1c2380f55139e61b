#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/assets/Asset.h"
#include "engine/core/Color.h"

namespace Engine {

class Sprite;

/// A flat figure of sprites on bones, with its one animation. Bones are drawn in the order written.
///
///     cheer:
///       loop: true                   # `length` defaults to the last key
///       bones:
///         arm:  {parent: body, sprite: assistant_arm, at: [60, 110], keys: {angle: [[0, 0], [0.3, 40], [0.6, 0]]}}
///         body: {sprite: assistant_body, pivot: [0.5, 0]}
///
/// A bone has `at`, `angle` (degrees anticlockwise), `scale` and `alpha`, which its children inherit, and `keys` with a
/// Curve for any of the four. Its optional `sprite` has a `color`, and a `size` and `pivot` that default to its own.
class Skeleton : public Asset {
public:
    static constexpr std::string_view SUFFIX = ".skeleton";

    /// Where a bone is at one moment, in the figure's space.
    struct Pose {
        Vec2 origin{0};
        Vec2 xAxis{1, 0};
        Vec2 yAxis{0, 1};
        float alpha = 1;

        Vec2 Direction(Vec2 local) const { return xAxis * local.x + yAxis * local.y; }
        Vec2 Point(Vec2 local) const { return origin + Direction(local); }
    };

    /// A value at rest, and the keys that replace it.
    struct Channel {
        Vec2 rest{0};
        Curve keys;

        Vec2 At(float time) const { return keys.IsEmpty() ? rest : Vec2{keys.At(time)}; }
    };

    struct Bone {
        std::string name;
        std::optional<size_t> parent;
        std::shared_ptr<const Sprite> sprite;
        Rect area;  ///< Of the sprite, in the bone's space.
        Color color;
        Channel at;
        Channel angle;
        Channel scale{Vec2{1}};
        Channel alpha{Vec2{1}};
    };

    explicit Skeleton(const AssetSource& source);
    void Configure(const Properties& settings);

    const std::vector<Bone>& Bones() const { return _bones; }
    /// `time` counts from the animation's start, and may lie beyond its end.
    Pose PoseOf(const Bone& bone, float time) const;

private:
    Bone ReadBone(const Properties& settings);
    void LinkParents(const std::vector<Properties>& settings);

    std::vector<Bone> _bones;
    float _length = 0;
    bool _isLooping = false;
};

}  // namespace Engine
