#include <gmock/gmock.h>

#include "engine/render/passes/DirtyTiles.h"

using namespace Engine;

namespace {

bool CoversAll(const std::vector<Rect>& rectangles, const std::vector<Rect>& marked) {
    return std::ranges::all_of(marked, [&](const Rect& area) {
        return std::ranges::any_of(rectangles, [&](const Rect& rectangle) {
            return rectangle.x <= area.x && rectangle.y <= area.y && rectangle.XMax() >= area.XMax() &&
                   rectangle.YMax() >= area.YMax();
        });
    });
}

TEST(DirtyTilesTest, AFewRectanglesCoverAllThatChangedAndJoinTheNearestFirst) {
    // Two changes side by side at the bottom, one far away at the top: as on a board with a walker and a clock.
    const std::vector<Rect> marked{{0.1F, 0.1F, 0.05F, 0.05F}, {0.2F, 0.1F, 0.05F, 0.05F}, {0.8F, 0.9F, 0.1F, 0.05F}};
    DirtyTiles dirty;
    for (const Rect& area : marked) {
        dirty.Mark(area);
    }
    std::vector<Rect> rectangles;
    dirty.Cover(rectangles, 8);
    EXPECT_EQ(rectangles.size(), 3);

    dirty.Cover(rectangles, 2);
    ASSERT_EQ(rectangles.size(), 2);
    EXPECT_TRUE(CoversAll(rectangles, marked));
    const auto spread = [](const Rect& rectangle) { return rectangle.width * rectangle.height; };
    EXPECT_LT(spread(rectangles[0]) + spread(rectangles[1]), 0.05F) << "the far one stays apart";

    dirty.Cover(rectangles, 1);
    EXPECT_THAT(rectangles, testing::ElementsAre(dirty.Extent()));
}

TEST(DirtyTilesTest, TheDensityIsTheShareOfTheirExtentThatTheMarkedTilesFill) {
    // In tiles of a sixty-fourth: one alone, a block of four, two corners of a square of four and of the whole picture.
    const float tile = 1.0F / 64;
    const std::vector<std::pair<std::vector<Rect>, float>> cases{
        {{{0.5F, 0.5F, tile, tile}}, 1},
        {{{0.5F, 0.5F, 2 * tile, 2 * tile}}, 1},
        {{{0, 0, tile, tile}, {tile, tile, tile, tile}}, 0.5F},
        {{{0, 0, tile, tile}, {1 - tile, 1 - tile, tile, tile}}, 2.0F / (64 * 64)},
    };
    for (const auto& [marked, density] : cases) {
        DirtyTiles dirty;
        for (const Rect& area : marked) {
            dirty.Mark(area);
        }
        EXPECT_FLOAT_EQ(dirty.Density(), density);
    }
}

}  // namespace
