/*
 * Spreads colour outwards from the visible pixels into the fully transparent ones, one ring of
 * pixels at a time. The rings record when each pixel got its colour: 0 for those with any alpha,
 * then the number of the pass. Alpha is left as it is, so the picture looks the same when drawn
 * unscaled.
 */
#include "bake/sprite/Bleed.h"

#include <algorithm>

namespace Bake {
namespace {

constexpr int CHANNELS = Engine::SpriteData::CHANNELS;
constexpr int ALPHA = 3;
/// In pixels: enough for a sprite drawn at an eighth of its size.
constexpr uint8_t REACH = 8;
constexpr uint8_t UNCOLORED = UINT8_MAX;

/// Averages the neighbours that an earlier ring coloured, and tells whether there were any.
bool TakeNeighborsColor(Engine::SpriteData& sprite, const std::vector<uint8_t>& rings, int x, int y, uint8_t ring) {
    glm::ivec3 sum{0};
    int count = 0;
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, sprite.height - 1); ++row) {
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, sprite.width - 1); ++column) {
            const size_t index = size_t(row) * sprite.width + column;
            // Pixels coloured in this same pass are skipped, or colour would run along the scan
            // direction. UNCOLORED is above each ring number and is skipped too.
            if (rings[index] >= ring) continue;
            const uint8_t* pixel = &sprite.pixels[index * CHANNELS];
            sum += glm::ivec3(pixel[0], pixel[1], pixel[2]);
            ++count;
        }
    }
    // The pixel stays uncoloured, and a later ring may still reach it.
    if (count == 0) return false;
    for (int channel = 0; channel < ALPHA; ++channel) {
        sprite.pixels[(size_t(y) * sprite.width + x) * CHANNELS + channel] = sum[channel] / count;
    }
    return true;
}

}  // namespace

void BleedColor(Engine::SpriteData& sprite) {
    std::vector<uint8_t> rings(sprite.pixels.size() / CHANNELS);
    for (size_t index = 0; index < rings.size(); ++index) {
        rings[index] = sprite.pixels[index * CHANNELS + ALPHA] == 0 ? UNCOLORED : 0;
    }
    for (uint8_t ring = 1; ring <= REACH; ++ring) {
        for (int y = 0; y < sprite.height; ++y) {
            for (int x = 0; x < sprite.width; ++x) {
                uint8_t& own = rings[size_t(y) * sprite.width + x];
                if (own == UNCOLORED && TakeNeighborsColor(sprite, rings, x, y, ring)) own = ring;
            }
        }
    }
}

}  // namespace Bake
