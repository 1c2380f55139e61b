/*
 * Builds one draw list out of a view's blended meshes, sprites, particles and drawables. Collect
 * has Gather fill _entries with whatever the camera sees, sorts them, then walks them into _items.
 * Particle systems become quads on the way: these wait in _particles and go out through
 * FlushParticles before anything that must lie over them. The lists are members, so their memory
 * is used again by the next Collect, which also replaces what Items returned before.
 */
#include "engine/render/passes/BlendedQueue.h"

#include <algorithm>
#include <tuple>

#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Roster.h"
#include "engine/render/SpriteRenderer.h"

namespace Engine {

void BlendedQueue::Gather(std::span<const MeshDraw> meshes, const View& view) {
    _entries.clear();
    const auto add = [this](int order, float distance, const Blended& item, const ParticleSystem* particles = nullptr) {
        _entries.push_back({order, distance, _entries.size(), item, particles});
    };
    for (const MeshDraw& mesh : meshes) {
        // Only the pointer is kept, so the meshes must outlive the items. Quads are copied.
        add(mesh.sortingOrder, mesh.distance, &mesh);
    }
    for (const SpriteRenderer* sprite : Roster<SpriteRenderer>()) {
        if (!sprite->GetSprite() || !view.camera.Sees(sprite->Object().GetLayer())) continue;
        const Quad quad = sprite->ToQuad();
        if (!view.AreaOf(quad).Overlaps(WHOLE_PICTURE)) continue;
        add(sprite->SortingOrder(), view.SortDistance(sprite->Object().Position()), quad);
    }
    for (Drawable* drawable : Roster<Drawable>()) {
        if (drawable->IsOverlay() || !drawable->IsSeenBy(view.camera)) continue;
        add(drawable->SortingOrder(), view.SortDistance(drawable->SortingPosition()), drawable);
    }
    for (const ParticleSystem* system : Roster<ParticleSystem>()) {
        if (system->IsDrawnByCanvas() || !view.camera.Sees(system->Object().GetLayer())) continue;
        // The empty item is a null mesh pointer, which Collect never passes on because particles
        // is set.
        add(system->Settings().sortingOrder, view.SortDistance(system->Object().Position()), {}, system);
    }
}

void BlendedQueue::Collect(std::span<const MeshDraw> meshes, const View& view) {
    Gather(meshes, view);
    // The distance is negated to put the farthest first: within one order, distances 5 and 9 come
    // out as 9, 5.
    std::ranges::sort(_entries, {},
                      [](const Entry& entry) { return std::tuple(entry.order, -entry.distance, entry.arrival); });
    _items.clear();
    int order = 0;
    for (const Entry& entry : _entries) {
        // Waiting particles belong under the next item or the next sorting order, so they must go
        // out first. Only an unbroken run of systems in one order is merged.
        if (entry.order != order || entry.particles == nullptr) FlushParticles();
        order = entry.order;
        if (entry.particles != nullptr) {
            entry.particles->AppendQuads(_particles, view.right, view.up);
        } else {
            _items.push_back(entry.item);
        }
    }
    FlushParticles();
}

/// Neighbouring systems are drawn sprite by sprite, so that ten exhausts take no more draw calls than one.
void BlendedQueue::FlushParticles() {
    // Each round takes the front quad's sprite and moves all its quads, so the list shrinks until
    // empty. Sprites A B A C come out as A A B C: depth order holds within a sprite, not between
    // sprites.
    while (!_particles.empty()) {
        const Sprite* sprite = _particles.front().sprite;
        const auto hasSprite = [sprite](const Quad& quad) { return quad.sprite == sprite; };
        std::ranges::copy_if(_particles, std::back_inserter(_items), hasSprite);
        std::erase_if(_particles, hasSprite);
    }
}

size_t BlendedQueue::CountAmongMeshes() const {
    const auto isDrawable = [](const Blended& item) { return std::holds_alternative<Drawable*>(item); };
    // Without a drawable the search ends at the end of the list, so every item counts.
    return std::ranges::find_if(_items, isDrawable) - _items.begin();
}

}  // namespace Engine
