/*
 * Turns meshes, quads and drawables into notes for a change tracker, each with the area it covers
 * and the values that decide its look. The overloads for queues and item lists go through their
 * contents and hand each mesh to the first one. Noting also starts the unpacking of textures, so
 * it has an effect beyond the tracker.
 */
#include "engine/render/passes/ItemNotes.h"

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"

namespace Engine::ItemNotes {
namespace {

// A missing sprite counts as 0, so that it can be noted like any other.
uint32_t SerialOf(const Sprite* sprite) {
    return sprite != nullptr ? sprite->Serial() : 0;
}

/// Everything is noted before anything is drawn, so that the pictures which are new to this frame unpack side by side,
/// not one after another as each is bound.
void BeginUnpacking(const Sprite* sprite) {
    if (sprite != nullptr) sprite->GetTexture().Prepare(Texture::Detail::Full);
}

}  // namespace

void Note(ChangeTracker& changes, const MeshDraw& draw) {
    const Material& material = *draw.material;
    BeginUnpacking(material.texture.get());
    changes.Note(draw.area, draw.mesh->Serial(), draw.submesh, draw.instance, draw.isBlended, draw.sortingOrder,
                 SerialOf(material.texture.get()), material.unlit, material.receiveShadows, material.groundLayer);
}

void Note(ChangeTracker& changes, const MeshQueue& meshes) {
    // Blended meshes are left out, as they come in as items of a BlendedQueue.
    for (const auto draws : {meshes.Solids(), meshes.Grounds()}) {
        for (const MeshDraw& draw : draws) {
            Note(changes, draw);
        }
    }
}

void Note(ChangeTracker& changes, const View& view, std::span<const Blended> items) {
    for (const Blended& item : items) {
        if (const auto* quad = std::get_if<Quad>(&item)) {
            BeginUnpacking(quad->sprite);
            // The values go in one by one, because the tracker hashes their raw bytes and padding
            // inside a whole struct could differ between equal quads.
            changes.Note(view.AreaOf(*quad), quad->center, quad->right, quad->up, quad->color, SerialOf(quad->sprite),
                         quad->isAdditive, quad->sortingOrder);
        } else if (const auto* mesh = std::get_if<const MeshDraw*>(&item)) {
            Note(changes, **mesh);
        } else {
            // A drawable gets the tracker itself, as its look is not known here.
            std::get<Drawable*>(item)->Prepare({view.viewProjection, &view.camera}, changes);
        }
    }
}

}  // namespace Engine::ItemNotes
