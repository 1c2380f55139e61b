#pragma once

#include <span>
#include <vector>

#include <glm/ext/vector_int2.hpp>

#include "engine/render/passes/DirtyTiles.h"
#include "engine/render/passes/MeshQueue.h"

namespace Engine {

/// The sun's shadows on the part of the ground that a camera sees.
///
/// The map lies flat on the ground, and holds for each spot the height of the topmost thing on its way to the sun. It
/// is kept from frame to frame: only the tiles in which a caster came, went or moved are drawn again. A blurred mask
/// made from it gives the ground, where most pixels are, soft shadows for the price of one look-up.
class ShadowMap {
public:
    explicit ShadowMap(glm::ivec2 screenSize);

    /// May leave another framebuffer bound, and blending off.
    void Update(const Camera& camera, Vec3 sunDirection, std::span<const ShadowCaster> casters);

    /// To a place on the map and a depth to compare with it, all from 0 to 1.
    const Mat4& FromWorld() const { return _fromWorld; }
    /// In world units.
    float TexelSize() const;
    const Gl::Texture& Heights() const { return _heights; }
    /// Red is the share of the sun that reaches the ground.
    const Gl::Texture& GroundMask() const { return _mask; }

private:
    /// A caster as it was drawn. Its mesh may be gone since.
    struct Imprint {
        std::pair<uint32_t, uint32_t> identity;
        Mat4 world;
        Bounds area;
    };

    void MarkChanges(std::span<const ShadowCaster> casters);
    void DrawHeights(std::span<const ShadowCaster> casters);
    void DrawCasters(std::span<const ShadowCaster> casters);
    void DrawMask();
    void FillDirtyTiles(const Gl::Program& program);

    glm::ivec2 _size;
    Mat4 _fromWorld{0};
    Gl::Texture _heights;
    Gl::Texture _mask;
    Gl::Framebuffer _heightsTarget;
    Gl::Framebuffer _maskTarget;
    Gl::Program _casterProgram;
    Gl::Program _eraseProgram;
    Gl::Program _maskProgram;
    Gl::VertexArray _tileArray;
    Gl::Buffer _tileBuffer{GL_ARRAY_BUFFER};
    Gl::Buffer _tileIndices{GL_ELEMENT_ARRAY_BUFFER};

    DirtyTiles _dirty;
    std::vector<Rect> _dirtyRectangles;
    std::vector<Imprint> _imprints;
    std::vector<Imprint> _oldImprints;
    std::vector<MeshInstance> _instances;
};

}  // namespace Engine
