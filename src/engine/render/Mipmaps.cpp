/*
 * Turns a picture into a chain of sizes, each made from the one before. Alpha is multiplied in and
 * the rows are flipped once at the start, so the smaller sizes inherit both. Two even lengths take
 * a quick average of four pixels, and other sizes blend with weights in whole numbers.
 */
#include "engine/render/Mipmaps.h"

#include <algorithm>

#include "engine/assets/SpriteData.h"
#include "engine/render/gl/Gl.h"

namespace Engine {
namespace {

constexpr int CHANNELS = SpriteData::CHANNELS;
constexpr int OPAQUE = 255;
/// Weights are counted in parts of this.
constexpr int WHOLE = 256;

// This must come before any averaging, or the colour hidden under zero alpha would seep into
// visible pixels beside it.
void Premultiply(std::vector<uint8_t>& pixels) {
    for (size_t pixel = 0; pixel < pixels.size(); pixel += CHANNELS) {
        const int alpha = pixels[pixel + 3];
        if (alpha == OPAQUE) continue;
        for (size_t channel = pixel; channel < pixel + 3; ++channel) {
            // Adding half the divisor rounds to the nearest: 201 at alpha 128 makes 25728, which
            // gives 101 and not 100.
            pixels[channel] = (pixels[channel] * alpha + OPAQUE / 2) / OPAQUE;
        }
    }
}

/// The two rows or columns that one of the halved picture lies between. It is midway only if their number is even.
struct Blend {
    size_t first;
    size_t second;
    int weightOfSecond;

    // The result is WHOLE times too large, so that rounding can wait until both directions are
    // blended.
    int Of(int firstValue, int secondValue) const {
        return firstValue * (WHOLE - weightOfSecond) + secondValue * weightOfSecond;
    }
};

std::vector<Blend> BlendsFor(int length, int halvedLength, size_t stride) {
    std::vector<Blend> blends;
    for (int64_t index = 0; index < halvedLength; ++index) {
        // The centre of a halved pixel, measured from the centre of the first source pixel in
        // parts of WHOLE. When 5 is halved to 2, the first lies at 192, between pixels 0 and 1
        // with a weight of 192 on the second, and the next at 832, between 3 and 4 with a weight
        // of 64. The product needs 64 bits, as lengths of a few thousand would overflow 32.
        const auto place = static_cast<int>(((2 * index + 1) * length * WHOLE / halvedLength - WHOLE) / 2);
        const int first = place / WHOLE;
        // Both are stored as byte offsets. The limit matters only for a length of 1, where both
        // are pixel 0.
        blends.push_back({first * stride, std::min(first + 1, length - 1) * stride, place % WHOLE});
    }
    return blends;
}

/// Where both lengths are even, each pixel lies midway between four: their average, rounded as the blends round it.
/// Most pictures' largest size is even, and this is several times faster.
Mipmap HalveEvenly(const Mipmap& source) {
    Mipmap half{source.size / 2};
    half.pixels.resize(static_cast<size_t>(half.size.x) * half.size.y * CHANNELS);
    uint8_t* target = half.pixels.data();
    const size_t rowBytes = static_cast<size_t>(source.size.x) * CHANNELS;
    for (int row = 0; row < half.size.y; ++row) {
        const uint8_t* lower = &source.pixels[2 * static_cast<size_t>(row) * rowBytes];
        const uint8_t* upper = lower + rowBytes;
        for (int column = 0; column < half.size.x; ++column, lower += 2 * CHANNELS, upper += 2 * CHANNELS) {
            for (int channel = 0; channel < CHANNELS; ++channel) {
                const int sum = lower[channel] + lower[channel + CHANNELS] + upper[channel] + upper[channel + CHANNELS];
                *target++ = static_cast<uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

Mipmap Halve(const Mipmap& source) {
    if (source.size.x % 2 == 0 && source.size.y % 2 == 0) return HalveEvenly(source);
    Mipmap half{glm::max(source.size / 2, 1)};
    half.pixels.resize(static_cast<size_t>(half.size.x) * half.size.y * CHANNELS);
    uint8_t* target = half.pixels.data();
    const std::vector<Blend> columns = BlendsFor(source.size.x, half.size.x, CHANNELS);
    for (const Blend row : BlendsFor(source.size.y, half.size.y, static_cast<size_t>(source.size.x) * CHANNELS)) {
        const uint8_t* lower = &source.pixels[row.first];
        const uint8_t* upper = &source.pixels[row.second];
        for (const Blend column : columns) {
            for (size_t channel = 0; channel < CHANNELS; ++channel) {
                // Two blends enlarge the value by 65536, and 255 times that still fits an int.
                const int sum = row.Of(column.Of(lower[column.first + channel], lower[column.second + channel]),
                                       column.Of(upper[column.first + channel], upper[column.second + channel]));
                *target++ = (sum + WHOLE * WHOLE / 2) / (WHOLE * WHOLE);
            }
        }
    }
    return half;
}

}  // namespace

std::vector<Mipmap> MakeMipmaps(SpriteData picture) {
    Premultiply(picture.pixels);
    Gl::FlipRows(picture.pixels, picture.width);
    std::vector<Mipmap> mipmaps;
    mipmaps.push_back({{picture.width, picture.height}, std::move(picture.pixels)});
    // A side that has reached 1 stays there while the other shrinks: 5 by 3 becomes 2 by 1, then 1
    // by 1.
    while (mipmaps.back().size != glm::ivec2{1}) {
        mipmaps.push_back(Halve(mipmaps.back()));
    }
    return mipmaps;
}

}  // namespace Engine
