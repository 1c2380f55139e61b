/*
 * Checks how material colours move into per-slot property blocks, so that plain materials can be
 * replaced by one shared material. The conversion takes source materials and colour sets, fills
 * the renderer's slots and returns a count of the sets. Records turn rounded surface values into
 * an id, and the cache uses such ids to hand out common copies. Cache and shared material outlive
 * a test, so the fixture clears both. The last tests cover comparing optional numbers and parsing
 * colours.
 */
#include <gmock/gmock.h>

#include "engine/assets/Archive.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "skins/materials/ColorUtils.h"
#include "skins/materials/MaterialExCacheMgr.h"
#include "skins/materials/S_MaterialPropertyColorSetter.h"
#include "support/EngineTest.h"

namespace {

using namespace Kestrane::Script::Utils;
using namespace S_MaterialPropertyColorSetter;
using Engine::Color;
using Engine::PropertyBlock;
using testing::ElementsAre;

constexpr Color RED{1, 0, 0};
constexpr Color GREEN{0, 1, 0};
constexpr Color BLUE{0, 0, 1};

std::shared_ptr<Engine::Material> Paint(std::string name, Color color, float glossiness = 0) {
    auto material = std::make_shared<Engine::Material>(std::move(name));
    material->color = color;
    material->glossiness = glossiness;
    return material;
}

std::shared_ptr<MaterialCompEx> Record(Color color, float glossiness) {
    return std::make_shared<MaterialCompEx>(Paint("record", color, glossiness), false, false);
}

class MaterialsTest : public EngineTest {
protected:
    /// The cache and the shared material are the process's: the next test finds them as a new process would.
    ~MaterialsTest() override {
        cache.ClearCachedMaterial(/*isForce=*/true);
        S_Destroy();
    }

    Engine::Renderer& renderer = *Engine::SceneObject::Create("Car")->Add<Engine::MeshRenderer>();
    MaterialExCacheMgr& cache = MaterialExCacheMgr::Ins();
};

TEST_F(MaterialsTest, AConversionMovesColoursIntoBlocksAndLeavesTexturesAlone) {
    const auto decal = Paint("decal", GREEN);
    decal->texture = Engine::Archive::Resources().Load<Engine::Sprite>("logo");
    // This block is left over from before: slot 1 will hold the textured decal, whose block must
    // come out empty.
    renderer.SetPropertyBlock({.color = RED}, 1);
    std::vector<ColorSet> sets{{"body", Record(BLUE, 0.123456F)}};

    const Engine::Renderer::Materials sources{Paint("glass", GREEN, 0.9F), decal, Paint("body", RED)};
    // Two slots change over to the shared material, but the result is 1 because it counts sets,
    // and only the body matches one. The glass keeps its own green and 0.9; the body takes the
    // record's blue, with 0.123456 rounded to 0.123.
    EXPECT_EQ(ConvertSharedMaterialsToPropertyColorMats(renderer, sources, true, true, sets, true), 1);

    const auto shared = S_DefPropertyColorMat().Mat();
    EXPECT_THAT(renderer.SharedMaterials(), ElementsAre(shared, decal, shared));
    EXPECT_EQ(renderer.GetPropertyBlock(0), (PropertyBlock{GREEN, 0.9F, 0}));
    EXPECT_TRUE(renderer.GetPropertyBlock(1).IsEmpty());
    EXPECT_EQ(renderer.GetPropertyBlock(2), (PropertyBlock{BLUE, 0.123F, 0}));
    EXPECT_TRUE(sets[0].IsSet && sets[0].FoundedIndex == 2);
    // The renderer has slots 0 to 2, so slot 3 is refused.
    EXPECT_FALSE(ChangeColorProperty(renderer, RED, 3));
}

TEST_F(MaterialsTest, ASetCountsWhenItIsFoundOrHasNoColourToGive) {
    struct Case {
        ColorSet set;
        bool dontFindIfNoColorSet;
        int count;
    };
    // No source is called roof. A roof with a colour is not found and counts 0; without a colour
    // it counts only if the flag spares it the search. The body is found and counts 1 even with no
    // colour to give.
    Case cases[]{
        {{"roof", Record(BLUE, 0)}, true, 0},
        {{"roof", nullptr}, true, 1},
        {{"roof", nullptr}, false, 0},
        {{"body", nullptr}, false, 1},
    };
    const Engine::Renderer::Materials sources{Paint("body", RED)};
    for (auto& [set, dontFind, count] : cases) {
        EXPECT_EQ(ConvertSharedMaterialsToPropertyColorMats(renderer, sources, false, true, {&set, 1}, dontFind),
                  count);
        // With false as the third argument the renderer keeps the source materials, and the block
        // receives just their colour.
        EXPECT_EQ(renderer.SharedMaterials(), sources);
        EXPECT_EQ(renderer.GetPropertyBlock(0), PropertyBlock{.color = RED});
    }
}

TEST_F(MaterialsTest, ARecordsIdFollowsItsRoundedSurfaceValuesAndNotItsColour) {
    MaterialCompEx record(Paint("a", RED, 0.5004F));
    // A record has no surface values until they are loaded, and Reset takes them away again.
    EXPECT_EQ(record.ToString(), "null_null");
    record.LoadPropBlockColorMatProps(false, true);
    EXPECT_EQ(record.ToString(), "0.500_0.000");
    // 0.5004 rounds to 0.500 and so shares its id with 0.5, whatever the colour. 0.502 differs in
    // the third digit, so an equal colour does not help.
    EXPECT_EQ(record.HashId(), Record(BLUE, 0.5F)->HashId());
    EXPECT_TRUE(record.PropertiesEquals(Paint("b", BLUE, 0.5F)));
    EXPECT_FALSE(record.PropertiesEquals(Paint("b", RED, 0.502F)));

    // More digits take effect without loading again, and bring back the 4 that rounding had
    // hidden.
    record.SetPreciseDigits(4);
    EXPECT_EQ(record.ToString(), "0.5004_0.0000");
    record.Reset();
    EXPECT_EQ(record.ToString(), "null_null");
}

TEST_F(MaterialsTest, TheCacheHandsOutOneCopyForEachSurfaceAndAClearSparesTheSharedMaterial) {
    const auto matt = Record(RED, 0.2F)->PropertyColorMat();
    EXPECT_EQ(matt->glossiness, 0.2F);
    EXPECT_EQ(Record(BLUE, 0.2F)->PropertyColorMat(), matt);
    EXPECT_NE(Record(RED, 0.3F)->PropertyColorMat(), matt);

    const auto preset = Record(RED, 0.2F);
    // The id has to be set before the copy is requested, since the copy is then stored under it.
    preset->PropertyColorIdPreSet = {1, 2};
    const auto presetCopy = preset->PropertyColorMat();
    EXPECT_EQ(cache.GetCachedMaterial({1, 2}), presetCopy);

    const MaterialCompEx& shared = S_DefPropertyColorMat();
    // Without force, removing the shared material by its id leaves the entry in place. The
    // unforced clear does drop the entry, but the material itself stays with its owner.
    cache.RemoveCachedMaterial(shared.HashId(), false);
    EXPECT_TRUE(cache.GetCachedMaterial(shared.HashId()));
    cache.ClearCachedMaterial(false);
    EXPECT_FALSE(cache.GetCachedMaterial(shared.HashId()));
    EXPECT_TRUE(shared.Mat());
    // The local pointer keeps the old copy alive, so its address cannot be reused and a different
    // pointer proves that a new copy was made.
    EXPECT_NE(Record(RED, 0.2F)->PropertyColorMat(), matt);

    EXPECT_FALSE(cache.GetCachedMaterial({}));
    EXPECT_THAT(log.Errors(), ElementsAre("not valid hash code"));
}

TEST_F(MaterialsTest, CarsCanStillBeColouredAfterAForcedClear) {
    // Creates the shared material first, so that the forced clear has one to drop and the
    // conversion must cope with that.
    S_DefPropertyColorMat();
    cache.ClearCachedMaterial(true);

    ConvertSharedMaterialsToPropertyColorMats(renderer, {Paint("body", RED)}, true, true, {}, true);
    EXPECT_TRUE(renderer.SharedMaterial());
}

TEST(NullableFloatData, AMissingValueEqualsAnythingOnlyOnASideThatSaysSo) {
    const NullableFloatData strict(std::nullopt);
    const NullableFloatData loose(std::nullopt, true);
    const NullableFloatData one(1.0F);

    // A missing value matches a number if its own side is lenient, through its constructor flag or
    // the argument for that side. The second argument speaks for the left side and the third for
    // the right.
    EXPECT_TRUE(loose.Equals(one) && strict.Equals(one, true) && strict.Equals(loose));
    // The constructor flag counts only on the left: loose equals one, but one does not equal
    // loose. An explicit false overrides the flag.
    EXPECT_FALSE(strict.Equals(one) || loose.Equals(one, false) || one.Equals(loose) || one.Equals(2.0F));
    EXPECT_TRUE(one.Equals(strict, {}, true) && one.Equals(1.0F));
}

TEST(ColorUtils, ReadsWebColoursAndPackedNumbers) {
    EXPECT_EQ(ColorUtils::FromString("#0F0"), GREEN);
    EXPECT_EQ(ColorUtils::FromString("Blue"), BLUE);
    // An unknown name gives a fully transparent colour, not opaque black.
    EXPECT_EQ(ColorUtils::FromString("bluish"), (Color{0, 0, 0, 0}));
    EXPECT_EQ(ColorUtils::RGB(0xFF0000), RED);
    // Alpha is the lowest byte: 0x33 is 51, and 51 / 255 = 0.2.
    EXPECT_EQ(ColorUtils::RGBA(0x00FF0033), GREEN.WithAlpha(0.2F));
}

}  // namespace
