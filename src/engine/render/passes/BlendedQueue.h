#pragma once

#include <span>
#include <variant>
#include <vector>

#include "engine/render/Quad.h"
#include "engine/render/passes/MeshQueue.h"

namespace Engine {

class Drawable;
class ParticleSystem;

using Blended = std::variant<const MeshDraw*, Quad, Drawable*>;

/// A camera's transparent meshes, sprites, particles and drawables: by sorting order, then from back to front.
class BlendedQueue {
public:
    void Collect(std::span<const MeshDraw> meshes, const View& view);

    std::span<const Blended> Items() const { return _items; }
    /// How many come before the first drawable.
    size_t CountAmongMeshes() const;

private:
    struct Entry {
        int order;
        float distance;
        size_t arrival;  ///< Settles ties the same way in every frame.
        Blended item;
        const ParticleSystem* particles = nullptr;  ///< In place of the item.
    };

    void Gather(std::span<const MeshDraw> meshes, const View& view);
    void FlushParticles();

    std::vector<Entry> _entries;
    std::vector<Quad> _particles;
    std::vector<Blended> _items;
};

}  // namespace Engine
