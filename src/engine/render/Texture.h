#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Engine {

namespace Gl {
class Texture;
}

struct SpriteData;

/// Pixels to draw with. They move to GL when first bound, so all else works without a context.
class Texture {
public:
    /// A picture. It is sampled with premultiplied alpha, and (0, 0) is its lower left corner.
    explicit Texture(SpriteData picture);
    /// A blank sheet of one channel, sampled as red, to be filled with Write. Row 0 lies at v = 0.
    Texture(int width, int height);
    ~Texture();

    /// One white pixel.
    static const Texture& White();

    int Width() const { return _width; }
    int Height() const { return _height; }

    /// Replaces a block of a one-channel sheet; `rows` holds width x height bytes.
    void Write(int x, int y, int width, int height, std::span<const uint8_t> rows);
    /// Needs a context. Also makes that unit the active one.
    void Bind(int unit = 0) const;

private:
    void UploadPicture() const;
    void UploadWrittenRows() const;

    int _width;
    int _height;
    bool _isSheet = false;
    bool _repeats = false;
    /// A picture's are dropped once GL has them.
    mutable std::vector<uint8_t> _pixels;
    mutable int _firstWrittenRow = 0;
    mutable int _endWrittenRow = 0;
    mutable std::unique_ptr<Gl::Texture> _uploaded;
};

}  // namespace Engine
