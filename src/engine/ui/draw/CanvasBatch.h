#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Color.h"

namespace Engine {

class Sprite;
class Texture;

/// Gathers triangles in screen pixels, and draws each run that shares its state with one call.
///
/// What is gathered is kept until it is cleared, so that it can be drawn in a later pass, and it comes in parts whose
/// fingerprints tell whether they changed since the last frame.
class CanvasBatch {
public:
    using PackedColor = std::array<uint8_t, 4>;

    /// What one part added, in screen pixels.
    struct Part {
        size_t fingerprint;
        Rect area;
    };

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

    /// What comes next belongs to a new part.
    void BeginPart();
    /// None for a part that added nothing.
    std::optional<Part> EndPart() const;

    /// Draws what has been gathered within the region, which the scissor is left around. Needs a GL context.
    void Draw(const Rect& region);
    void Clear();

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
    Rect AreaOf(const Run& run) const;

    State _state;
    size_t _partStart = 0;
    size_t _partStates = 0;
    std::vector<Vertex> _vertices;
    std::vector<uint32_t> _indices;
    std::vector<Run> _runs;
    /// Shared by every batch.
    static std::unique_ptr<Device> s_device;
};

}  // namespace Engine
