#pragma once

#include "engine/core/Math.h"
#include "engine/render/passes/ChangeTracker.h"

namespace Engine {

class Camera;

struct DrawContext {
    /// From the world; for an overlay, from screen pixels counted from the bottom left, at any z.
    Mat4 viewProjection{1};
    /// Null for an overlay.
    const Camera* camera = nullptr;
    /// In screen pixels from the bottom left: the part of the screen that is drawn again. What lies outside it may be
    /// left out.
    Rect region{};
};

/// Something that draws itself, such as a canvas: under a camera among its sprites and particles, or over all cameras.
///
/// It is never hidden by a solid mesh, and neither is what is sorted after it.
///
/// The screen is kept between frames, and only what changed is drawn again. So each frame, Prepare gathers what is to
/// be drawn and tells the tracker every part of it; then, if anything on the screen changed, Draw draws it.
///
/// Draw finds the viewport set to the whole screen, premultiplied blending on, the scissor on around the region, and no
/// depth, stencil or culling. It must leave these as it found them; the program, vertex array and textures are its to
/// change.
class Drawable {
public:
    Drawable(const Drawable&) = delete;
    Drawable& operator=(const Drawable&) = delete;

    /// It takes part in frames only while it is shown.
    void SetShown(bool shown);

    virtual bool IsOverlay() const = 0;
    /// Not asked of an overlay.
    virtual bool IsSeenBy(const Camera& camera) const = 0;
    /// A higher order is drawn later. Overlays of one order are drawn in the order in which they were shown.
    virtual int SortingOrder() const = 0;
    /// Ranks it among a camera's other things of the same order.
    virtual Vec3 SortingPosition() const = 0;
    /// One that answers true spares the cameras before it their work.
    virtual bool HidesScreen() const { return false; }
    /// Notes each part with its area and all that decides how it looks. By default it changes everywhere, every frame.
    virtual void Prepare(const DrawContext& context, ChangeTracker& changes);
    virtual void Draw(const DrawContext& context) = 0;

protected:
    Drawable() = default;
    virtual ~Drawable() { SetShown(false); }

private:
    bool _isShown = false;
};

}  // namespace Engine
