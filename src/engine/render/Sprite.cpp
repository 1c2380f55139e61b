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

}  // namespace

Sprite::Sprite(const AssetSource& source) : Sprite(source.name, SpriteData::Decode(source.bytes), source.bytes) {}

Sprite::Sprite(std::string name, SpriteData picture) : Sprite(std::move(name), std::move(picture), {}) {}

Sprite::Sprite(std::string name, SpriteData picture, std::string encoded)
    : Asset(std::move(name)),
      _size(picture.Size()),
      _border(picture.border),
      _pivot(picture.pivot),
      _isOpaque(HasFullAlpha(picture)),
      _encoded(std::move(encoded)),
      _alpha(_encoded.empty() ? AlphaOf(picture) : std::vector<uint8_t>()),
      _texture(std::move(picture)),
      _serial(NextSerial()) {}

float Sprite::AlphaAt(Vec2 point) const {
    if (!Rect{0, 0, 1, 1}.Contains(point)) return 0;
    if (_alpha.empty()) _alpha = AlphaOf(SpriteData::Decode(_encoded));
    const glm::ivec2 size{_texture.Width(), _texture.Height()};
    const glm::ivec2 pixel = glm::min(glm::ivec2(point * Vec2(size)), size - 1);
    return static_cast<float>(_alpha[(size.y - 1 - pixel.y) * size.x + pixel.x]) / UINT8_MAX;
}

}  // namespace Engine
