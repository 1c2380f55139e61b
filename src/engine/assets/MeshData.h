#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace Engine {

/// Packed as it is uploaded: 36 bytes.
struct MeshVertex {
    Vec3 position{0};
    Vec3 normal = UP;
    Vec2 uv{0};
    /// sRGB; multiplies the material's colour. The alpha is 255 minus the vertex's glow: at 0 light does not change it.
    std::array<uint8_t, 4> color{255, 255, 255, 255};

    bool operator==(const MeshVertex&) const = default;
};

/// What a submesh is drawn with until a renderer is given another material for its slot.
struct MeshMaterial {
    std::string name;
    Color color;
    float glossiness = 0;  ///< 0 to 1.
    float metallic = 0;    ///< 0 to 1.
    std::string texture;   ///< A sprite's name, or empty.

    bool operator==(const MeshMaterial&) const = default;
};

/// A run of indices that share a material: one draw call.
struct Submesh {
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    MeshMaterial material;

    bool operator==(const Submesh&) const = default;
};

/// A triangle mesh as the baker writes it and the renderer reads it. Front faces wind clockwise.
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Submesh> submeshes;
    Bounds bounds;

    size_t TriangleCount() const { return indices.size() / 3; }
    void RecalculateBounds();

    /// The bytes of a `.mesh` entry.
    std::string Encode() const;
    /// Throws `std::runtime_error` for bytes that are not a whole, consistent mesh.
    static MeshData Decode(std::string_view bytes);
};

}  // namespace Engine
