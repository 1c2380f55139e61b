#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/SpriteData.h"
#include "engine/render/Texture.h"

namespace Engine {

/// A picture with a size, a pivot and a nine-slice border. It covers the whole of its texture.
///
/// Its pixels stay packed until they are needed, so one that is never shown costs little.
class Sprite : public Asset {
public:
    static constexpr std::string_view SUFFIX = ".sprite";

    explicit Sprite(const AssetSource& source);
    /// One made at run time.
    Sprite(std::string name, const SpriteData& picture);

    const Texture& GetTexture() const { return _texture; }
    /// In layout units.
    Vec2 Size() const { return _size; }
    const SpriteData::Border& Border() const { return _border; }
    /// From (0, 0) at the lower left to (1, 1) at the upper right.
    Vec2 Pivot() const { return _pivot; }
    /// Whether every pixel has full alpha.
    bool IsOpaque() const;
    /// From 0 to 1, at a point given like the pivot; 0 outside the picture.
    float AlphaAt(Vec2 point) const;
    /// No two sprites of a run share a number.
    uint32_t Serial() const { return _serial; }

private:
    Sprite(std::string name, const SpriteData& header, Texture::Source source);

    Vec2 _size;
    SpriteData::Border _border;
    Vec2 _pivot;
    Texture::Source _source;
    /// Only the few sprites that fill the screen or are hit-tested are ever asked for these two.
    mutable std::optional<bool> _isOpaque;
    mutable std::vector<uint8_t> _alpha;
    Texture _texture;
    uint32_t _serial;
};

}  // namespace Engine
