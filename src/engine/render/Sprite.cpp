/*
 * Holds a picture's measures and a source that can decode its pixels again on demand. The
 * constructors that take an asset or a picture both end in the private one, which hands the same
 * source to the texture. IsOpaque and AlphaAt decode the picture for themselves on first use and
 * keep just their result.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Serial.h"

namespace Engine {
namespace {

std::vector<uint8_t> AlphaOf(const SpriteData& picture) {
    std::vector<uint8_t> alpha(picture.pixels.size() / SpriteData::CHANNELS);
    for (size_t pixel = 0; pixel < alpha.size(); ++pixel) {
        alpha[pixel] = picture.pixels[pixel * SpriteData::CHANNELS + 3];
    }
    return alpha;
}

bool HasFullAlpha(const SpriteData& picture) {
    for (size_t alpha = 3; alpha < picture.pixels.size(); alpha += SpriteData::CHANNELS) {
        if (picture.pixels[alpha] != UINT8_MAX) return false;
    }
    return true;
}

// The bytes sit behind a shared pointer, so copies of the source held by the sprite and its
// texture do not duplicate them.
Texture::Source Decoding(std::string bytes) {
    return [shared = std::make_shared<const std::string>(std::move(bytes))] { return SpriteData::Decode(*shared); };
}

}  // namespace

Sprite::Sprite(const AssetSource& source)
    : Sprite(source.name, SpriteData::DecodeHeader(source.bytes), Decoding(source.bytes)) {}

Sprite::Sprite(std::string name, const SpriteData& picture)
    : Sprite(std::move(name), picture, [picture] { return picture; }) {}

// `_texture` copies `_source`, so `_source` must stay declared before it in the class.
Sprite::Sprite(std::string name, const SpriteData& header, Texture::Source source)
    : Asset(std::move(name)),
      _size(header.Size()),
      _border(header.border),
      _pivot(header.pivot),
      _source(std::move(source)),
      _texture(header, _source),
      _serial(NextSerial()) {}

bool Sprite::IsOpaque() const {
    if (!_isOpaque) _isOpaque = HasFullAlpha(_source());
    return *_isOpaque;
}

float Sprite::AlphaAt(Vec2 point) const {
    if (!Rect{0, 0, 1, 1}.Contains(point)) return 0;
    if (_alpha.empty()) _alpha = AlphaOf(_source());
    const glm::ivec2 size{_texture.Width(), _texture.Height()};
    // The min keeps a coordinate of exactly 1 inside: it would give pixel 4 of a width of 4, and
    // becomes 3.
    const glm::ivec2 pixel = glm::min(glm::ivec2(point * Vec2(size)), size - 1);
    // The rows are stored from the top while the point counts from the bottom. In a 4 by 4
    // picture, (0.5, 0.25) is pixel (2, 1) and reads index (4 - 1 - 1) * 4 + 2 = 10.
    return static_cast<float>(_alpha[(size.y - 1 - pixel.y) * size.x + pixel.x]) / UINT8_MAX;
}

}  // namespace Engine
