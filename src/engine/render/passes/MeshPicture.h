#pragma once

#include <optional>

#include "engine/render/gl/Surface.h"
#include "engine/render/passes/ItemPainter.h"
#include "engine/render/passes/ShadowMap.h"
#include "engine/render/passes/TileStamp.h"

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
    /// Resolves a rectangle of it, in pixels, onto the same rectangle of the bound framebuffer.
    void Show(Rect region) const { _antialiased.Copy(region, region); }

private:
    const ShadowMap* UpdateShadows(const View& view, const MeshQueue& meshes);
    DirtyTiles FindChanges(const View& view, const MeshQueue& meshes, std::span<const Blended> blended);
    void Erase(const DirtyTiles& dirty, Color background);

    /// Resolved straight onto the frame where that is drawn again: a picture of its own in between would cost a
    /// pass over the changed pixels more, and each pass a flush of the driver's queue.
    Surface _antialiased;
    std::optional<ShadowMap> _shadows;
    ChangeTracker _changes;
    TileStamp _stamp;
};

}  // namespace Engine
