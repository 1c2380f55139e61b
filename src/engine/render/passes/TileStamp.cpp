/*
 * Marks the dirty tiles in the stencil buffer with a number that changes at each press, so that
 * marks of earlier presses fail the test without being cleared.
 */
#include "engine/render/passes/TileStamp.h"

namespace Engine {

void TileStamp::Press(const DirtyTiles& tiles, Vec3 color) {
    // Runs from 1 to 255 and then back to 1: 254 gives 255, and 255 % 255 + 1 gives 1. Zero stays
    // free for cleared pixels.
    _stamp = _stamp % UINT8_MAX + 1;
    glEnable(GL_STENCIL_TEST);
    if (tiles.IsFull()) {
        glClearColor(color.x, color.y, color.z, 1);
        glClearDepthf(1);
        glClearStencil(_stamp);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    } else {
        if (_stamp == 1) {
            // Each value has come round again: none of the old ones may be left anywhere.
            const bool isScissored = glIsEnabled(GL_SCISSOR_TEST) != GL_FALSE;
            glDisable(GL_SCISSOR_TEST);
            constexpr GLint NONE = 0;
            glClearBufferiv(GL_STENCIL, 0, &NONE);
            Gl::Switch(GL_SCISSOR_TEST, isScissored);
        }
        glStencilFunc(GL_ALWAYS, _stamp, UINT8_MAX);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        Fill(tiles, color);
    }
    // From here on the stencil is only read, so later draws cannot wear the marks away.
    glStencilFunc(GL_EQUAL, _stamp, UINT8_MAX);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

void TileStamp::Fill(const DirtyTiles& tiles, Vec3 color) {
    _painter.Use().Set("color", Vec4{color, 1});
    _painter.Draw(tiles);
}

}  // namespace Engine
