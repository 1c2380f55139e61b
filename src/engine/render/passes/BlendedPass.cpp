/*
 * Draws everything blended in one sorted sequence, which Collect rebuilds for each Draw. Quads and
 * particles are held back to share draw calls, while meshes and drawables are drawn at once. The
 * picture is therefore right only if what waits is flushed before anything that must cover it:
 * particles go into the quad painter, and the painter then goes to GL.
 */
#include "engine/render/passes/BlendedPass.h"

#include <algorithm>
#include <tuple>

#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Roster.h"
#include "engine/render/SpriteRenderer.h"

namespace Engine {

void BlendedPass::Collect(std::span<const MeshDraw> meshes, const View& view) {
    _items.clear();
    const auto add = [this](int order, float distance, auto subject) {
        _items.push_back({order, distance, _items.size(), subject});
    };
    for (const MeshDraw& mesh : meshes) {
        // Points into the caller's span, so the items are good only while that lasts.
        add(mesh.sortingOrder, mesh.distance, &mesh);
    }
    for (const SpriteRenderer* sprite : Roster<SpriteRenderer>()) {
        if (!sprite->GetSprite() || !view.camera.Sees(sprite->Object().GetLayer())) continue;
        const Quad quad = sprite->ToQuad();
        // Adding the absolute axes gives a box that holds the quad however it is turned: axes (1,
        // 1, 0) and (-1, 1, 0) reach (2, 2, 0).
        const Vec3 reach = glm::abs(quad.right) + glm::abs(quad.up);
        if (!view.Sees({quad.center - reach, quad.center + reach})) continue;
        add(sprite->SortingOrder(), view.SortDistance(sprite->Object().Position()), quad);
    }
    for (Drawable* drawable : Roster<Drawable>()) {
        if (drawable->IsOverlay() || !drawable->IsSeenBy(view.camera)) continue;
        add(drawable->SortingOrder(), view.SortDistance(drawable->SortingPosition()), drawable);
    }
    for (const ParticleSystem* system : Roster<ParticleSystem>()) {
        if (system->IsDrawnByCanvas() || !view.camera.Sees(system->Object().GetLayer())) continue;
        add(system->Settings().sortingOrder, view.SortDistance(system->Object().Position()), system);
    }
    // The distance is negated to put the farthest first: order 0 at 9, order 0 at 4, then order 1
    // at any distance. Arrival is needed because this sort does not keep ties in place.
    std::ranges::sort(_items, {},
                      [](const Item& item) { return std::tuple(item.order, -item.distance, item.arrival); });
}

void BlendedPass::Draw(std::span<const MeshDraw> meshes, MeshPainter& meshPainter, const Stage& stage) {
    const View& view = stage.view;
    Collect(meshes, view);
    int order = 0;
    for (const Item& item : _items) {
        const auto* system = std::get_if<const ParticleSystem*>(&item.subject);
        // The exchange stands first so that the order is tracked for every item. Particles keep
        // gathering only across consecutive systems of one order.
        if (std::exchange(order, item.order) != item.order || system == nullptr) FlushParticles(view);

        if (system != nullptr) {
            (*system)->AppendQuads(_particles, view.right, view.up);
        } else if (const auto* quad = std::get_if<Quad>(&item.subject)) {
            AddQuad(*quad, view);
        } else if (const auto* mesh = std::get_if<const MeshDraw*>(&item.subject)) {
            // Quads still waiting come earlier in the sequence, so they must reach GL before this
            // mesh.
            FlushQuads();
            meshPainter.Draw({*mesh, 1}, stage);
        } else {
            FlushQuads();
            std::get<Drawable*>(item.subject)->Draw({view.viewProjection, &view.camera});
        }
    }
    // Particles first, since flushing them adds quads to the painter.
    FlushParticles(view);
    FlushQuads();
}

void BlendedPass::AddQuad(const Quad& quad, const View& view) {
    if (!_quadPainter) _quadPainter.emplace();
    _quadPainter->SetViewProjection(view.viewProjection);
    _quadPainter->Add(quad);
}

/// Neighbouring systems are drawn sprite by sprite, so that ten exhausts take no more draw calls than one.
void BlendedPass::FlushParticles(const View& view) {
    // Each round draws all quads with the front one's sprite and removes them, so it ends. Sprites
    // A B A B come out as A A B B, which gives up back to front between sprites but keeps the
    // sequence within each.
    while (!_particles.empty()) {
        const Sprite* sprite = _particles.front().sprite;
        const auto hasSprite = [sprite](const Quad& quad) { return quad.sprite == sprite; };
        for (const Quad& quad : _particles) {
            if (hasSprite(quad)) AddQuad(quad, view);
        }
        std::erase_if(_particles, hasSprite);
    }
}

void BlendedPass::FlushQuads() {
    // Without a painter no quad has been added yet, so nothing waits.
    if (_quadPainter) _quadPainter->Flush();
}

}  // namespace Engine
