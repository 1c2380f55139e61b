/*
 * Checks MakeMipmaps on small generated pictures: first the order of rows and the sizes of the
 * chain, then the averages for even and for odd lengths. Picture supplies the source bytes and At
 * reads single channels back from a level. The expected values are worked out in whole numbers, so
 * the rounding has to match exactly.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "engine/assets/SpriteData.h"
#include "engine/render/Mipmaps.h"

using namespace Engine;

namespace {

/// Opaque, with every channel of every pixel different.
SpriteData Picture(int width, int height) {
    SpriteData picture{.width = width, .height = height};
    for (int index = 0; index < width * height; ++index) {
        picture.pixels.insert(picture.pixels.end(),
                              {static_cast<uint8_t>(index * 37 % 251), static_cast<uint8_t>(index * 91 % 241),
                               static_cast<uint8_t>(index * 13 % 239), 255});
    }
    return picture;
}

int At(const Mipmap& mipmap, int x, int y, int channel) {
    // A place past the end throws here, so a level with too few bytes fails the test instead of
    // being read out of bounds.
    return mipmap.pixels.at((static_cast<size_t>(y) * mipmap.size.x + x) * SpriteData::CHANNELS + channel);
}

}  // namespace

TEST(MipmapsTest, EachLevelHalvesTheOneBelowDownToOnePixel) {
    // The largest is the picture itself, with its rows from the bottom as GL counts them.
    const SpriteData picture = Picture(3, 5);
    // Copied by value, because the vector it comes from is gone after this statement.
    const Mipmap largest = MakeMipmaps(picture)[0];
    for (int row = 0; row < picture.height; ++row) {
        const auto first = picture.pixels.begin() + static_cast<ptrdiff_t>(row) * picture.width * SpriteData::CHANNELS;
        EXPECT_TRUE(std::equal(first, first + picture.width * SpriteData::CHANNELS,
                               largest.pixels.begin() + static_cast<ptrdiff_t>(picture.height - 1 - row) *
                                                            picture.width * SpriteData::CHANNELS));
    }

    struct Case {
        glm::ivec2 size;
        std::vector<glm::ivec2> sizes;
    };
    // Halving rounds down but stops at 1: 5 becomes 2, and a length of 1 stays while the other
    // goes on shrinking.
    for (const Case& test : {Case{{4, 2}, {{4, 2}, {2, 1}, {1, 1}}}, Case{{6, 3}, {{6, 3}, {3, 1}, {1, 1}}},
                             Case{{1, 5}, {{1, 5}, {1, 2}, {1, 1}}}}) {
        const std::vector<Mipmap> mipmaps = MakeMipmaps(Picture(test.size.x, test.size.y));
        std::vector<glm::ivec2> sizes;
        for (const Mipmap& mipmap : mipmaps) {
            sizes.push_back(mipmap.size);
        }
        EXPECT_EQ(sizes, test.sizes);
    }
}

TEST(MipmapsTest, AHalfOfEvenLengthsAveragesSquaresOfFourRoundingHalfUp) {
    SpriteData picture = Picture(8, 6);
    // Four reds that average a half round up to 1.
    picture.pixels[0] = 1;
    // With 8 pixels of 4 bytes to a row, bytes 0, 4, 32 and 36 are the reds of one square. Their
    // sum is 2, and (2 + 2) / 4 gives 1 where plain division would give 0.
    picture.pixels[4] = 0;
    picture.pixels[32] = 0;
    picture.pixels[36] = 1;
    const std::vector<Mipmap> mipmaps = MakeMipmaps(picture);
    const Mipmap& whole = mipmaps[0];
    const Mipmap& half = mipmaps[1];
    for (int y = 0; y < half.size.y; ++y) {
        for (int x = 0; x < half.size.x; ++x) {
            for (int channel = 0; channel < SpriteData::CHANNELS; ++channel) {
                const int sum = At(whole, 2 * x, 2 * y, channel) + At(whole, 2 * x + 1, 2 * y, channel) +
                                At(whole, 2 * x, 2 * y + 1, channel) + At(whole, 2 * x + 1, 2 * y + 1, channel);
                ASSERT_EQ(At(half, x, y, channel), (sum + 2) / 4) << x << ", " << y << ", " << channel;
            }
        }
    }
}

TEST(MipmapsTest, AnOddLengthBlendsTheNeighboursOfEachPlace) {
    // Three pixels halve to the middle one; five to two, each three quarters of the second or fourth pixel and a
    // quarter of its outer neighbour.
    const SpriteData three = Picture(3, 1);
    EXPECT_EQ(At(MakeMipmaps(three)[1], 0, 0, 0), three.pixels[4]);
    const SpriteData five = Picture(5, 1);
    const Mipmap half = MakeMipmaps(five)[1];
    const auto red = [&](int pixel) { return five.pixels[static_cast<size_t>(pixel) * SpriteData::CHANNELS]; };
    // The first of two places has its centre at 0.5 * 2.5 - 0.5 = 0.75 among the five pixels,
    // hence 64 and 192 parts of 256. The reds 0 and 37 give (7104 + 128) / 256 = 28.
    EXPECT_EQ(At(half, 0, 0, 0), (red(0) * 64 + red(1) * 192 + 128) / 256);
    EXPECT_EQ(At(half, 1, 0, 0), (red(3) * 192 + red(4) * 64 + 128) / 256);
}
