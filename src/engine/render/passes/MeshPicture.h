#pragma once

#include <optional>

#include "engine/render/gl/Surface.h"
#include "engine/render/passes/ItemPainter.h"
#include "engine/render/passes/ShadowMap.h"

namespace Engine {

/// A camera's antialiased picture of its meshes, with the sprites and particles among them.
///
/// Most of a board stands still most of the time, and every triangle costs a software renderer dearly. So the picture
/// is kept, and only the tiles in which something or its shadow has changed are drawn again.
class MeshPicture {
public:
    explicit MeshPicture(glm::ivec2 size);

    /// Returns where it changed. May leave another framebuffer bound, and blending, depth and scissor changed.
    DirtyTiles Update(const View& view, const MeshQueue& meshes, std::span<const Blended> blended,
                      ItemPainter& painter);
    const Surface& Result() const { return _resolved; }

private:
    const ShadowMap* UpdateShadows(const View& view, const MeshQueue& meshes);
    DirtyTiles FindChanges(const View& view, const MeshQueue& meshes, std::span<const Blended> blended);
    void Erase(const DirtyTiles& dirty, Color background);

    Surface _antialiased;
    Surface _resolved;
    std::optional<ShadowMap> _shadows;
    ChangeTracker _changes;
    TilePainter _eraser{TilePainter::FILL};
    std::vector<Rect> _regions;
    /// The stencil value of this frame's dirty tiles. A new one each frame saves clearing the old.
    uint8_t _stamp = 0;
};

}  // namespace Engine
