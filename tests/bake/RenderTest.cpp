/*
 * Bakes render recipes into sprites and checks single pixels at places worked out from the camera
 * settings. Render does the baking and decoding, and Pixel reads the channels of one pixel, with
 * alpha last. The tests cover framing, depth, shadows, perspective and recipes that cannot be
 * framed.
 */
#include "BakeFixture.h"
#include "engine/assets/SpriteData.h"

namespace {

using Engine::SpriteData;
using testing::ElementsAre;

class RenderTest : public BakeFixture {
protected:
    SpriteData Render(const std::string& sprite) const {
        Write("a/a.render.yaml", "s: " + sprite);
        BakeCleanly();
        return SpriteData::Decode(EntryOf("a", "s.sprite").bytes);
    }
};

std::vector<int> Pixel(const SpriteData& sprite, int x, int y) {
    // Rows run from the top down without padding. The position is not checked, so it must lie
    // within the sprite.
    const auto first = sprite.pixels.begin() + (y * sprite.width + x) * SpriteData::CHANNELS;
    return {first, first + SpriteData::CHANNELS};
}

TEST_F(RenderTest, CutsToFitWithThePivotAtTheOrigin) {
    const SpriteData sprite = Render(R"(
  {unit: 10, margin: 5, yaw: 0, pitch: 0, glow: 1, shapes: [
    {quad: [4, 2], face: back, at: [2, 1, 0], color: "#FF0000"},
    {quad: 1, face: back, at: [3.5, 1.5, -1], color: "#00FF00"},
    {quad: 1, face: back, at: [0.5, 1.5, 1], color: "#0000FF"},
    {quad: 1, face: front, at: [0.5, 0.5, -1], color: "#0000FF"}]})");

    // 4 by 2 units at 10 each, plus a margin of 5 on either side.
    EXPECT_EQ(sprite.Size(), Engine::Vec2(50, 30));
    EXPECT_NEAR(sprite.pivot.x, 5.0F / 50, 1e-4F);
    EXPECT_NEAR(sprite.pivot.y, 5.0F / 30, 1e-4F);
    // There are two pixels to each unit of size, so (80, 20) is (40, 10). Less the margin and
    // divided by 10, that is x = 3.5 and 0.5 below the top, the centre of the green quad.
    EXPECT_THAT(Pixel(sprite, 80, 20), ElementsAre(0, 255, 0, 255)) << "the nearer one, at the upper right";
    EXPECT_THAT(Pixel(sprite, 20, 20), ElementsAre(255, 0, 0, 255)) << "hides the farther one";
    EXPECT_THAT(Pixel(sprite, 20, 40), ElementsAre(255, 0, 0, 255)) << "a back is not drawn";
    EXPECT_EQ(Pixel(sprite, 9, 30)[3], 0);
}

TEST_F(RenderTest, ShadowsFallAwayFromTheSun) {
    // Seen from above, the box covers 40 to 60 across. Its height of 2 under a sun at 45 degrees
    // casts a shadow 20 long, so 70 is in its middle and 30 is the lit side.
    const std::string shot = "{size: 100, density: 1, unit: 10, lookAt: [0, 0, 0], yaw: 0, pitch: 90, sun: [90, 45], ";
    const SpriteData caught = Render(shot + "shadow: 1, box: 2}");
    // Without any ground the shadow shows in the alpha channel alone.
    EXPECT_GT(Pixel(caught, 70, 50)[3], Pixel(caught, 30, 50)[3] + 100);
    EXPECT_EQ(Pixel(caught, 10, 10)[3], 0);

    const SpriteData cast = Render(shot + "color: '#C0C0C0', shapes: [{box: 2}, {quad: 20}]}");
    EXPECT_LT(Pixel(cast, 70, 50)[0], Pixel(cast, 30, 50)[0] - 30);
    EXPECT_NEAR(Pixel(cast, 10, 10)[0], 0xC0, 6) << "open ground does not shade itself";
}

TEST_F(RenderTest, PerspectiveSurvivesGroundBehindTheCamera) {
    // The ground reaches far behind the camera, where a perspective division would turn points
    // over. Ground must still fill the bottom and background the top.
    const SpriteData sprite = Render(
        "{size: 40, density: 1, unit: 10, lookAt: [0, 0, 0], fov: 60, pitch: 10, quad: 1000, color: '#00FF00', glow: 1,"
        " background: '#0000FF', corner: 10}");
    EXPECT_THAT(Pixel(sprite, 20, 38), ElementsAre(0, 255, 0, 255));
    EXPECT_THAT(Pixel(sprite, 20, 2), ElementsAre(0, 0, 255, 255));
    EXPECT_EQ(Pixel(sprite, 0, 0)[3], 0);
}

TEST_F(RenderTest, RefusesWhatCannotBeFramed) {
    // The three fail for different reasons: neither size nor unit given, no shapes, and a unit
    // that makes the picture too large.
    Write("a/a.render.yaml", "a: {box: 1}\nb: {size: 9, shapes: []}\nc: {box: 1, unit: 9000}");
    EXPECT_THAT(TryBake().errors,
                ElementsAre(ErrorAt("a/a.render.yaml:1", "'size'"), ErrorAt("a/a.render.yaml:2", "nothing to render"),
                            ErrorAt("a/a.render.yaml:3", "cannot frame")));
}

}  // namespace
