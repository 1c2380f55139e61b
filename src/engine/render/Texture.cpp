#include "engine/render/Texture.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/SpriteData.h"
#include "engine/render/gl/Gl.h"

namespace Engine {
namespace {

constexpr int CHANNELS = SpriteData::CHANNELS;
constexpr int OPAQUE = 255;

void Premultiply(std::vector<uint8_t>& pixels) {
    for (size_t pixel = 0; pixel < pixels.size(); pixel += CHANNELS) {
        const int alpha = pixels[pixel + 3];
        if (alpha == OPAQUE) continue;
        for (size_t channel = pixel; channel < pixel + 3; ++channel) {
            pixels[channel] = (pixels[channel] * alpha + OPAQUE / 2) / OPAQUE;
        }
    }
}

}  // namespace

Texture::Texture(SpriteData picture)
    : _width(picture.width), _height(picture.height), _repeats(picture.repeat), _pixels(std::move(picture.pixels)) {}

Texture::Texture(int width, int height)
    : _width(width), _height(height), _isSheet(true), _pixels(static_cast<size_t>(width) * height) {}

Texture::~Texture() = default;

const Texture& Texture::White() {
    static const Texture WHITE(SpriteData{.width = 1, .height = 1, .pixels = {OPAQUE, OPAQUE, OPAQUE, OPAQUE}});
    return WHITE;
}

void Texture::Write(int x, int y, int width, int height, std::span<const uint8_t> rows) {
    if (!_isSheet || std::min({x, y, width, height}) < 0 || x + width > _width || y + height > _height ||
        std::ssize(rows) < ptrdiff_t{width} * height) {
        throw std::out_of_range("the block does not fit the texture");
    }
    for (ptrdiff_t row = 0; row < height; ++row) {
        std::copy_n(rows.begin() + row * width, width, _pixels.begin() + (y + row) * _width + x);
    }
    _firstWrittenRow = _endWrittenRow > 0 ? std::min(_firstWrittenRow, y) : y;
    _endWrittenRow = std::max(_endWrittenRow, y + height);
}

void Texture::Bind(int unit) const {
    const bool isNew = !_uploaded || _uploaded->IsLost();
    if (isNew) _uploaded = std::make_unique<Gl::Texture>();
    _uploaded->Bind(unit);

    if (isNew && _isSheet) {
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, _width, _height);
        Gl::SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
        _firstWrittenRow = 0;
        _endWrittenRow = _height;
    } else if (isNew) {
        UploadPicture();
    }
    if (_endWrittenRow > 0) UploadWrittenRows();
}

void Texture::UploadPicture() const {
    // A picture that was dropped into an earlier context comes back white.
    _pixels.resize(static_cast<size_t>(_width) * _height * CHANNELS, OPAQUE);
    Premultiply(_pixels);
    Gl::FlipRows(_pixels, _width);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE, _pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    Gl::SetSampling(GL_LINEAR_MIPMAP_NEAREST, _repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    _pixels = std::vector<uint8_t>();
}

void Texture::UploadWrittenRows() const {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, _firstWrittenRow, _width, _endWrittenRow - _firstWrittenRow, GL_RED,
                    GL_UNSIGNED_BYTE, &_pixels[static_cast<size_t>(_firstWrittenRow) * _width]);
    _endWrittenRow = 0;
}

}  // namespace Engine
