#pragma once

#include "engine/render/gl/Gl.h"

namespace Engine {

class DirtyTiles;
class ShadowMap;
struct View;

/// What is the same for every mesh of a camera's picture.
struct Stage {
    const View& view;
    /// What touches none of these is left out.
    const DirtyTiles& dirty;
    /// Null when the light throws no shadows.
    const ShadowMap* shadows;
    /// In pixels: the part of the frame that is drawn again, for drawables.
    Rect region{};
};

/// One variant of the program that lights meshes.
///
/// A software renderer pays dearly for each instruction of a pixel, so all lighting is done at the vertices, once in
/// the sun and once in the shade, and a pixel only chooses between the two.
class MeshShader {
public:
    static constexpr int TEXTURE_UNIT = 0;
    static constexpr int SHADOW_UNIT = 1;

    enum Feature : unsigned { TEXTURED = 1, BLENDED = 2, UNLIT = 4, SHADOWED = 8, GROUND_SHADOWED = 16 };
    static constexpr unsigned VARIANTS = 32;

    explicit MeshShader(unsigned features);

    void Use(const Stage& stage) const;

private:
    Gl::Program _program;
    unsigned _features;
};

}  // namespace Engine
