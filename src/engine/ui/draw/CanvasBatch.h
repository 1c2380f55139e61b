#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Color.h"

namespace Engine {

class Sprite;
class Texture;

/// Gathers triangles in screen pixels, and draws each run that shares its state with one call.
class CanvasBatch {
public:
    using PackedColor = std::array<uint8_t, 4>;

    struct Vertex {
        Vec2 position{0};
        Vec2 uv{0};
        PackedColor color{};
    };

    static PackedColor Premultiplied(Color color);

    CanvasBatch();
    ~CanvasBatch();

    /// Null for plain colour.
    void UseSprite(const Sprite* sprite);
    /// A sheet whose one channel is coverage.
    void UseGlyphs(const Texture& sheet);
    const Rect& Clip() const { return _state.clip; }
    void SetClip(const Rect& clip) { _state.clip = clip; }
    /// A radius of 0 cuts nothing out.
    void SetHole(Vec2 center, float radius) { _state.hole = {center, radius}; }

    /// Corners in order around the edge. One that lies outside the clip is dropped.
    void AddQuad(const std::array<Vertex, 4>& corners);
    /// The indices count from the next vertex to be added.
    void AddIndices(std::span<const uint16_t> indices);
    void AddVertex(const Vertex& vertex) { _vertices.push_back(vertex); }

    /// Draws what has been gathered. Needs a GL context.
    void Flush();

private:
    enum class Fill : uint8_t { Plain, Sprite, Glyphs };

    struct State {
        Fill fill = Fill::Plain;
        const Texture* texture = nullptr;
        Rect clip;
        Vec3 hole{0};

        bool operator==(const State&) const = default;
    };
    struct Run {
        State state;
        size_t firstIndex;
        size_t indexCount;
    };
    class Device;

    void Extend(std::span<const uint16_t> indices);

    State _state;
    std::vector<Vertex> _vertices;
    std::vector<uint32_t> _indices;
    std::vector<Run> _runs;
    std::unique_ptr<Device> _device;
};

}  // namespace Engine
