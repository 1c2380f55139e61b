#pragma once

#include <optional>
#include <vector>

#include "engine/render/gl/Surface.h"
#include "engine/render/passes/BlendedPass.h"
#include "engine/render/passes/ShadowMap.h"

namespace Engine {

/// Runs the passes of a frame, and owns what they keep between frames. Each part is made when first needed, so that a
/// screen without meshes never waits for their shaders.
class FramePainter {
public:
    void Draw(glm::ivec2 size);
    /// Null before the first frame.
    const Surface* Frame() const { return _frame ? &*_frame : nullptr; }

private:
    void DrawCameras();
    void DrawCamera(const Camera& camera, const Surface& surface);
    const ShadowMap* UpdateShadows(const Camera& camera);
    void DrawOverlays();

    std::optional<Surface> _frame;
    /// Only meshes are worth antialiasing; sprites and overlays go straight to the frame.
    std::optional<Surface> _antialiased;
    std::optional<ShadowMap> _shadows;
    MeshQueue _queue;
    MeshPainter _meshPainter;
    BlendedPass _blendedPass;
    std::vector<const Camera*> _cameras;
    std::vector<Drawable*> _overlays;
};

}  // namespace Engine
