/*
 * Bakes small SVG pictures and decodes the sprites that come out, to compare their sizes, settings
 * and single pixels. WriteSvg has to come before the bake and Sprite after it, because Sprite
 * reads the baked archive. The fault test compares the whole list of errors instead, and the last
 * test works on the sprite format alone, without a bake.
 */
#include "BakeFixture.h"
#include "engine/assets/SpriteData.h"

namespace {

using Engine::SpriteData;
using testing::ElementsAre;

class Svg : public BakeFixture {
protected:
    void WriteSvg(const std::string& name, const std::string& attributes, const std::string& body = "") const {
        Write("ui/" + name + ".svg", "<svg xmlns='http://www.w3.org/2000/svg' " + attributes + ">" + body + "</svg>");
    }

    SpriteData Sprite(const std::string& name) const {
        return SpriteData::Decode(EntryOf("ui", name + ".sprite").bytes);
    }

    static std::vector<int> Pixel(const SpriteData& sprite, int x, int y) {
        // Rows run from the top and the position isn't checked against the size. In a sprite 30
        // wide, pixel (29, 8) is number 8 * 30 + 29 = 269.
        const auto first = sprite.pixels.begin() + ptrdiff_t{y * sprite.width + x} * SpriteData::CHANNELS;
        return {first, first + SpriteData::CHANNELS};
    }
};

TEST_F(Svg, KeepsItsSettingsAndStraightBledColour) {
    WriteSvg("a", "width='20' height='12' data-name='Kit/top' data-border='1 2 3 4' data-pivot='0 1' data-repeat=''",
             "<rect width='20' height='6' fill='#f00' opacity='.5'/>");
    BakeCleanly();
    const SpriteData sprite = Sprite("Kit/top");
    // With no density given, a unit becomes 1.5 pixels: 20 units make 30 pixels, while Size stays
    // in units.
    EXPECT_EQ(sprite.width, 30);
    EXPECT_EQ(sprite.Size(), Engine::Vec2(20, 12));
    EXPECT_EQ(sprite.border, (SpriteData::Border{1, 2, 3, 4}));
    EXPECT_EQ(sprite.pivot, Engine::Vec2(0, 1));
    EXPECT_TRUE(sprite.repeat);
    // The rectangle covers the upper 6 of 12 units, which is rows 0 to 8 of 18. Its red stays 255
    // at half opacity, so colour isn't multiplied by alpha.
    EXPECT_THAT(Pixel(sprite, 29, 8), ElementsAre(255, 0, 0, 128));
    // Row 11 is fully clear yet still red, so that blending with a neighbour brings in no dark
    // edge.
    EXPECT_THAT(Pixel(sprite, 29, 11), ElementsAre(255, 0, 0, 0));
}

TEST_F(Svg, ASheetSharesItsDefinitionsButNotItsPictures) {
    // Both pictures use the box and one uses the style from the sheet. The second lies at x 50,
    // outside the sheet's viewBox, and must still be drawn whole.
    WriteSvg("sheet", "width='99' height='99' viewBox='0 0 50 50' data-sheet='' data-density='1'", R"(
        <style>.go {fill: #0f0}</style><defs><rect id='box' width='1' height='1'/></defs>
        <svg id='full' width='4' height='4' viewBox='0 0 1 1'><use href='#box' class='go'/></svg>
        <svg id='half' x='50' width='4' height='2' viewBox='0 0 2 1' data-density='2'><use href='#box' fill='#00f'/></svg>)");
    BakeCleanly();
    EXPECT_EQ(Sprite("full").width, 4);
    EXPECT_THAT(Pixel(Sprite("full"), 3, 3), ElementsAre(0, 255, 0, 255));
    // Density 2 makes this picture 8 by 4 pixels. The box fills one of two units across, so column
    // 3 is its last blue one and column 4 is clear.
    EXPECT_THAT(Pixel(Sprite("half"), 3, 3), ElementsAre(0, 0, 255, 255));
    EXPECT_THAT(Pixel(Sprite("half"), 4, 0), ElementsAre(0, 0, 255, 0));
}

TEST_F(Svg, TextIgnoresTheMachinesFonts) {
    for (const std::string family : {"Manrope", "serif", "NanumMyeongjo"}) {
        WriteSvg(family, "width='90' height='20'", "<text y='16' font-family='" + family + "'>Park レ 벨</text>");
    }
    BakeCleanly();
    // Rules out three pictures that are equal only because they are all blank.
    EXPECT_THAT(Sprite("Manrope").pixels, testing::Contains(255));
    EXPECT_TRUE(Sprite("serif") == Sprite("Manrope"));
    EXPECT_TRUE(Sprite("NanumMyeongjo") == Sprite("Manrope"));
}

TEST_F(Svg, ReportsFaultsWithTheirLines) {
    WriteSvg("a", "width='8' height='8'", "\n<g>");
    // Each picture stands on its own line from 2 on, so one fault can be told from the next, and
    // none may hide those after it.
    WriteSvg("b", "data-sheet=''", R"(
        <svg id='a' width='8'/>
        <svg id='b' width='100%' height='8'/>
        <svg id='c' width='8' height='8' data-border='5'/>
        <svg id='d' width='8' height='8' data-boarder='1'/>
        <svg id='e' width='8' height='80000'/>)");
    EXPECT_THAT(TryBake().errors, ElementsAre(testing::StartsWith("ui/a.svg:2: "), ErrorAt("ui/b.svg:2", "'height'"),
                                              ErrorAt("ui/b.svg:3", "'width'"), ErrorAt("ui/b.svg:4", "border"),
                                              ErrorAt("ui/b.svg:5", "data-boarder"), ErrorAt("ui/b.svg:6", "pixels")));
}

TEST(SpriteFormat, RefusesDamagedBytes) {
    // The first pixel has colour but no alpha, and the round trip has to keep that colour.
    const SpriteData sprite{.width = 1, .height = 2, .pixels = {1, 2, 3, 0, 5, 6, 7, 8}};
    const std::string bytes = sprite.Encode();
    EXPECT_TRUE(SpriteData::Decode(bytes) == sprite);
    // Nothing at all, a lost first byte, a lost end and a PNG of the same picture must each be
    // refused.
    for (const std::string& damaged :
         {std::string(), bytes.substr(1), bytes.substr(0, bytes.size() - 24), sprite.EncodePng()}) {
        EXPECT_THROW(SpriteData::Decode(damaged), std::runtime_error);
    }
}

}  // namespace
