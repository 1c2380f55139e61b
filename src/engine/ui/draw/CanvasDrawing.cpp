/*
 * Turns the items of a canvas into triangles in a CanvasBatch, and reports to a ChangeTracker
 * which area of the screen each drawn item touched. Items go in drawing order, but those before
 * the last one that hides the whole screen are left out. Each of the others becomes one part of
 * the batch, and a part that added nothing is not reported. The same cover test also tells,
 * without drawing, whether the canvas hides what lies behind it.
 */
#include "engine/ui/draw/CanvasDrawing.h"

#include <algorithm>

#include "engine/core/Guarded.h"
#include "engine/device/Screen.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Quad.h"
#include "engine/render/passes/ChangeTracker.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasItems.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HoleMask.h"
#include "engine/ui/Painter.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/draw/CanvasBatch.h"

namespace Engine::CanvasDrawing {
namespace {

std::vector<Quad> s_particleQuads;

/// A hole's edge fades over a pixel, so one that stays half a pixel short of the nearest pixel's centre, as in a
/// curtain that has just closed or begins to open, shows nothing.
bool ShowsThrough(const HoleMask& hole) {
    const Vec2 center = hole.Center();
    // For a centre of (10, 7) the nearest pixel centre is 0.71 away, so a radius of 0.2 shows
    // nothing, while one of 0.3 does.
    return hole.Radius() + 0.5F > glm::distance(center, glm::floor(center) + 0.5F);
}

bool IsCover(const CanvasItem& item) {
    if (item.graphic == nullptr || item.graphic->Alpha() * item.tint.a < 1) return false;
    if ((item.hole != nullptr && ShowsThrough(*item.hole)) || item.clip != RectMath::WholeScreen()) return false;
    const Mat4 toScreen = item.worldToScreen * item.object->WorldMatrix();
    const Rect rect = item.graphic->GetRectTransform().GetRect();
    // Only the centres of the corner pixels must be reached: on a screen that spans 0 to 1920, a
    // rect that ends at 1919.6 still covers it.
    const Rect pixelCenters = RectMath::Inset(RectMath::WholeScreen(), Vec4{0.5F});
    const auto reaches = [&](Vec2 corner) {
        const auto local = RectMath::Unproject(toScreen, pixelCenters.Min() + pixelCenters.Size() * corner);
        return local && rect.Contains(*local);
    };
    return std::ranges::all_of(std::array{Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}}, reaches) &&
           item.graphic->IsSolid();
}

void PaintParticles(const CanvasItem& item, const Transform& canvas, CanvasBatch& batch) {
    s_particleQuads.clear();
    item.particles->AppendQuads(s_particleQuads, canvas.Rotation() * RIGHT, canvas.Rotation() * UP);
    for (const Quad& quad : s_particleQuads) {
        CanvasBatch::PackedColor color = CanvasBatch::Premultiplied(quad.color * item.tint);
        // In a premultiplied colour an alpha of 0 adds light and takes nothing from what lies
        // behind, so additive quads need no state of their own.
        if (quad.isAdditive) color[3] = 0;
        // The columns hold the quad's half extents and its centre, so corners run from -1 to 1: a
        // uv of (0, 1) becomes (-1, 1), which is center - right + up.
        const Mat4 toScreen =
            item.worldToScreen * Mat4{Vec4{quad.right, 0}, Vec4{quad.up, 0}, Vec4{0}, Vec4{quad.center, 1}};
        const auto corner = [&](Vec2 uv) {
            return CanvasBatch::Vertex{RectMath::Project(toScreen, uv * 2.0F - 1.0F), uv, color};
        };
        batch.UseSprite(quad.sprite);
        batch.AddQuad({corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
    }
}

void Paint(const CanvasItem& item, const Canvas& canvas, CanvasBatch& batch) {
    const bool hasGraphic = item.graphic != nullptr && item.graphic->Alpha() > 0;
    if ((!hasGraphic && item.particles == nullptr) || item.clip.width <= 0 || item.clip.height <= 0) return;
    const Mat4 toScreen = item.worldToScreen * item.object->WorldMatrix();
    if (toScreen[3].w <= 0) return;  // Behind the camera.

    // Clip and hole are set for each item, since the batch keeps those of the one before.
    batch.SetClip(item.clip);
    batch.SetHole(item.hole != nullptr ? item.hole->Center() : Vec2{0}, item.hole != nullptr ? item.hole->Radius() : 0);
    if (hasGraphic) {
        Painter painter(batch, toScreen, item.tint, item.graphic->GetColor());
        Guarded(*item.graphic, [&] { item.graphic->Paint(painter); });
    }
    if (item.particles != nullptr) PaintParticles(item, canvas.Object(), batch);
}

}  // namespace

void Prepare(const Canvas& canvas, const Mat4& worldToScreen, CanvasBatch& batch, ChangeTracker& changes) {
    batch.Clear();
    const std::span<const CanvasItem> items = CollectItems(canvas, worldToScreen, CanvasPurpose::Drawing);
    const auto lastCover = std::find_if(items.rbegin(), items.rend(), IsCover);
    // The base of a reverse iterator lies one past its element: for a cover at index 2 it is at
    // index 3, and the step back keeps the cover itself.
    const auto first = lastCover != items.rend() ? std::prev(lastCover.base()) : items.begin();
    const Vec2 screen = Screen::Size();
    // Where a part comes in the order counts too, as what is drawn later covers what came before.
    uint32_t order = 0;
    for (const CanvasItem& item : std::span(first, items.end())) {
        batch.BeginPart();
        Paint(item, canvas, batch);
        if (const auto part = batch.EndPart()) {
            const Rect area = part->area;
            // The order rises only with parts that added something, so an item that shows nothing
            // does not shift the numbers of the rest.
            changes.Note({area.x / screen.x, area.y / screen.y, area.width / screen.x, area.height / screen.y},
                         part->fingerprint, order++);
        }
    }
}

bool CoversScreen(const Canvas& canvas) {
    return std::ranges::any_of(CollectItems(canvas, canvas.WorldToScreen(), CanvasPurpose::Drawing), IsCover);
}

}  // namespace Engine::CanvasDrawing
