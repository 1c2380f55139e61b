#pragma once

#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "engine/render/passes/MeshPainter.h"
#include "engine/render/passes/QuadPainter.h"

namespace Engine {

class Drawable;
class ParticleSystem;

/// Draws a camera's transparent meshes, sprites, particles and drawables: by sorting order, then from back to front.
class BlendedPass {
public:
    void Draw(std::span<const MeshDraw> meshes, MeshPainter& meshPainter, const Stage& stage);

private:
    struct Item {
        int order;
        float distance;
        size_t arrival;  ///< Settles ties the same way in every frame.
        std::variant<const MeshDraw*, Quad, const ParticleSystem*, Drawable*> subject;
    };

    void Collect(std::span<const MeshDraw> meshes, const View& view);
    void AddQuad(const Quad& quad, const View& view);
    void FlushParticles(const View& view);
    void FlushQuads();

    std::vector<Item> _items;
    std::vector<Quad> _particles;
    std::optional<QuadPainter> _quadPainter;
};

}  // namespace Engine
