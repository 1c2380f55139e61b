#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/passes/MeshPicture.h"

namespace Engine {

/// Runs the passes of a frame, and owns what they keep between frames. Each part is made when first needed, so that a
/// screen without meshes never waits for their shaders.
///
/// The frame is kept too. Everything on it is first noted with a change tracker, and only the part of the frame around
/// what changed is drawn again; a frame in which nothing changed is not drawn at all.
class FramePainter {
public:
    /// Whether the frame changed.
    bool Draw(glm::ivec2 size);
    /// Null before the first frame.
    const Surface* Frame() const { return _frame ? &*_frame : nullptr; }
    /// The rectangle of the frame, in pixels, around all that was drawn since the last call; empty if nothing was.
    Rect TakeDrawnArea();

private:
    /// A camera's part of the frame.
    struct Layer {
        std::optional<View> view;
        MeshQueue meshes;
        BlendedQueue blended;
        /// What is drawn over the picture of the meshes, without depth.
        std::span<const Blended> flat;
    };

    void ListLayers();
    /// So that what a cover hides, such as a new scene behind a closed curtain, has its pictures unpacked by the time
    /// it shows.
    void AskForHiddenPictures(std::span<const Camera* const> hidden);
    /// Collects and notes what each camera and overlay shows, and brings the picture of the meshes up to date.
    DirtyTiles FindChanges(glm::ivec2 size);
    void PrepareLayer(Layer& layer, const Camera& camera);
    void Compose(const DirtyTiles& dirty);
    void ComposeLayer(Layer& layer, const DirtyTiles& dirty, const Rect& region);
    /// Whether the frame is drawn again in the dirty tiles alone, rather than in the rectangle around them. A blit
    /// heeds no stencil, so the picture of the meshes, which is copied in, rules it out.
    bool IsWorthConfining(const DirtyTiles& dirty) const;
    void Clear(const DirtyTiles& dirty, Vec3 color);
    /// For flat things, which are drawn over one another without depth or antialiasing, within the region.
    void BindFrame(const Rect& region) const;
    bool HasSeveralMeshCameras() const;
    ptrdiff_t CountMeshCameras() const;

    std::optional<Surface> _frame;
    /// Drawn in full next time, as for a new frame.
    bool _isSpoilt = true;
    std::optional<MeshPicture> _meshPicture;
    std::vector<std::unique_ptr<Layer>> _layers;
    ChangeTracker _changes;
    ItemPainter _painter;
    std::vector<const Camera*> _cameras;
    Layer _hiddenLayer;
    ChangeTracker _hiddenChanges;
    std::vector<Drawable*> _overlays;
    /// Where the frame is drawn again, in shares of it.
    std::vector<Rect> _regions;
    DirtyTiles _drawn;
    TileStamp _stamp;
    bool _isConfined = false;
};

}  // namespace Engine
