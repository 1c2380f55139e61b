#pragma once

#include <span>
#include <vector>

#include <glm/ext/vector_int2.hpp>

#include "engine/render/passes/ChangeTracker.h"
#include "engine/render/passes/MeshBatch.h"
#include "engine/render/passes/MeshQueue.h"
#include "engine/render/passes/TilePainter.h"

namespace Engine {

/// The sun's shadows on the part of the ground that a camera sees.
///
/// The map lies flat on the ground, and holds for each spot the height of the topmost thing on its way to the sun. It
/// is kept from frame to frame: only the tiles in which a caster came, went or moved are drawn again. A blurred mask
/// made from it gives the ground, where most pixels are, soft shadows for the price of one look-up.
class ShadowMap {
public:
    explicit ShadowMap(glm::ivec2 screenSize);

    /// May leave another framebuffer bound, and blending and depth changed.
    void Update(const Camera& camera, Vec3 sunDirection, std::span<const ShadowCaster> casters);

    /// To a place on the map and a depth to compare with it, all from 0 to 1.
    Mat4 FromWorld() const;
    /// In world units.
    float TexelSize() const;
    /// A box around all that a caster can darken.
    Bounds ReachOf(const ShadowCaster& caster) const;
    const Gl::Texture& Heights() const { return _heights; }
    /// Red is the share of the sun that reaches the ground.
    const Gl::Texture& GroundMask() const { return _mask; }

private:
    void Fit(const Camera& camera, Vec3 sunDirection);
    DirtyTiles FindChanges(std::span<const ShadowCaster> casters);
    void DrawHeights(std::span<const ShadowCaster> casters, const DirtyTiles& dirty);
    void DrawMask(const DirtyTiles& dirty);

    glm::ivec2 _size;
    /// How far a point's shadow falls from its foot, for each unit of its height.
    Vec2 _slant{0};
    Mat4 _toClip{0};
    Gl::Texture _heights;
    Gl::Texture _mask;
    Gl::Framebuffer _heightsTarget;
    Gl::Framebuffer _maskTarget;
    Gl::Program _casterProgram;
    TilePainter _eraser{TilePainter::FILL};
    TilePainter _blur;
    ChangeTracker _changes;
    std::vector<Rect> _casterAreas;
    MeshBatch _batch;
};

}  // namespace Engine
