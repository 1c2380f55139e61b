#pragma once

#include <optional>
#include <vector>

#include "engine/render/passes/MeshPicture.h"

namespace Engine {

/// Runs the passes of a frame, and owns what they keep between frames. Each part is made when first needed, so that a
/// screen without meshes never waits for their shaders.
class FramePainter {
public:
    void Draw(glm::ivec2 size);
    /// Null before the first frame.
    const Surface* Frame() const { return _frame ? &*_frame : nullptr; }

private:
    void ListLayers();
    void DrawCamera(const Camera& camera);
    /// For flat things, which are drawn over one another without depth or antialiasing.
    void BindFrame() const;

    std::optional<Surface> _frame;
    std::optional<MeshPicture> _meshPicture;
    MeshQueue _meshes;
    BlendedQueue _blended;
    ItemPainter _painter;
    std::vector<const Camera*> _cameras;
    std::vector<Drawable*> _overlays;
};

}  // namespace Engine
