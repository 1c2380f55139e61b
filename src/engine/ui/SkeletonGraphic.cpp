/*
 * Draws the sprites of a Skeleton's bones as quads on the canvas. Updates add up the time unless
 * it is frozen, and painting asks the skeleton for the poses at that time, so no pose is stored
 * here.
 */
#include "engine/ui/SkeletonGraphic.h"

#include <array>

#include "engine/animation/Skeleton.h"
#include "engine/assets/Archive.h"
#include "engine/assets/Properties.h"
#include "engine/core/Clock.h"
#include "engine/ui/Painter.h"

namespace Engine {

void SkeletonGraphic::Configure(const Properties& settings) {
    Graphic::Configure(settings);
    settings.Read("skeleton", _skeleton);
    settings.Read("frozen", _isFrozen);
}

void SkeletonGraphic::OnUpdate() {
    if (!_isFrozen) _time += Clock::DeltaTime();
}

void SkeletonGraphic::Paint(Painter& painter) {
    if (!_skeleton) return;
    for (const Skeleton::Bone& bone : _skeleton->Bones()) {
        if (!bone.sprite) continue;
        const Skeleton::Pose pose = _skeleton->PoseOf(bone, _time);
        if (pose.alpha <= 0) continue;
        // Turns a share of the bone's area into a vertex: {1, 0} is its Min plus the full width,
        // which the pose then places.
        const auto corner = [&](Vec2 uv) {
            return Painter::Vertex{pose.Point(bone.area.Min() + bone.area.Size() * uv), uv,
                                   bone.color.WithAlpha(bone.color.a * pose.alpha)};
        };
        painter.Use(bone.sprite.get());
        painter.Quad(std::array{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
    }
}

}  // namespace Engine
