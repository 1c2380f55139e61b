/*
 * Packs a sprite as a fixed header followed by a PNG, and unpacks it again. Encode writes the
 * header's memory and appends what EncodePng returns. DecodeHeader checks the header and asks the
 * PNG only for its size; Decode calls it first, so the limits are tested before any pixels are
 * unpacked. Each failed check throws the same error through Expect.
 */
#include "engine/assets/SpriteData.h"

#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <stdexcept>

#include <stb_image.h>
#include <stb_image_write.h>

namespace Engine {
namespace {

constexpr std::array MAGIC{'K', 'S', 'P', '1'};
constexpr std::string_view PNG_SIGNATURE = "\x89PNG";
/// A few hostile bytes can claim a picture that fills the memory.
constexpr int MAX_SIDE = 8192;

/// Stored as it lies in memory, which is little-endian on every device the game runs on.
struct Header {
    std::array<char, MAGIC.size()> magic = MAGIC;
    SpriteData::Border border;
    float pivotX = 0;
    float pivotY = 0;
    float density = 0;
    // A full word rather than a bool, so that the header has no padding: 4 + 16 + 8 + 4 + 4 = 36
    // bytes.
    uint32_t repeat = 0;
};

void Expect(bool sound) {
    if (!sound) throw std::runtime_error("damaged sprite");
}

}  // namespace

std::string SpriteData::Encode() const {
    const Header header{MAGIC, border, pivot.x, pivot.y, density, repeat ? 1U : 0U};
    return std::string(reinterpret_cast<const char*>(&header), sizeof header) + EncodePng();
}

std::string SpriteData::EncodePng() const {
    // The PNG writer trusts the sizes it is given, so the buffer must match them: 2 by 2 pixels
    // need 16 bytes. The product is taken in 64 bits to keep it from overflowing.
    Expect(width > 0 && height > 0 && std::ssize(pixels) == int64_t{width} * height * CHANNELS);
    const auto append = [](void* png, void* bytes, int size) {
        static_cast<std::string*>(png)->append(static_cast<const char*>(bytes), size);
    };
    std::string png;
    Expect(stbi_write_png_to_func(append, &png, width, height, CHANNELS, pixels.data(), width * CHANNELS) != 0);
    return png;
}

SpriteData SpriteData::DecodeHeader(std::string_view bytes) {
    Header header;
    // A header with nothing after it fails too, and the copy below never reads past the end.
    Expect(bytes.size() > sizeof header);
    std::memcpy(&header, bytes.data(), sizeof header);
    bytes.remove_prefix(sizeof header);
    // Size divides by the density, so zero, infinity and NaN are refused along with negative
    // values.
    Expect(header.magic == MAGIC && std::isnormal(header.density) && header.density > 0);
    // stb_image recognises other formats by itself; this holds the entry to PNG.
    Expect(bytes.starts_with(PNG_SIGNATURE));

    SpriteData sprite{.border = header.border,
                      .pivot = {header.pivotX, header.pivotY},
                      .density = header.density,
                      .repeat = header.repeat != 0};
    Expect(stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                                 &sprite.width, &sprite.height, nullptr) != 0);
    Expect(sprite.width <= MAX_SIDE && sprite.height <= MAX_SIDE);
    return sprite;
}

SpriteData SpriteData::Decode(std::string_view bytes) {
    SpriteData sprite = DecodeHeader(bytes);
    // DecodeHeader moved only its own copy of the view, so the header is skipped again here.
    bytes.remove_prefix(sizeof(Header));
    const auto* png = reinterpret_cast<const stbi_uc*>(bytes.data());
    const auto size = static_cast<int>(bytes.size());
    int channels = 0;
    // Asks for four channels whatever the file holds; `channels` receives the file's own count.
    // The pointer frees the picture even if the copy below throws.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load_from_memory(png, size, &sprite.width, &sprite.height, &channels, CHANNELS), stbi_image_free);
    Expect(decoded != nullptr);
    sprite.pixels.assign(decoded.get(), decoded.get() + ptrdiff_t{sprite.width} * sprite.height * CHANNELS);
    return sprite;
}

}  // namespace Engine
