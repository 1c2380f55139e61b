#pragma once

#include <cstdint>

#include "engine/render/passes/TilePainter.h"

namespace Engine {

/// Confines what is drawn into the bound framebuffer to its dirty tiles, through its stencil. Tiles scattered over a
/// picture are then drawn again in one pass, and only they, rather than the whole rectangle around them.
class TileStamp {
public:
    /// Fills the tiles with a colour, and their stencil with a new stamp, and leaves the stencil test passing only
    /// there. Depth, where there is some, is written as the caller has set it up; blending should be off.
    void Press(const DirtyTiles& tiles, Vec3 color);
    /// Fills the pressed tiles again, as a later clear would have.
    void Fill(const DirtyTiles& tiles, Vec3 color);

private:
    TilePainter _painter{TilePainter::FILL};
    /// A new value each time saves clearing the old ones.
    uint8_t _stamp = 0;
};

}  // namespace Engine
