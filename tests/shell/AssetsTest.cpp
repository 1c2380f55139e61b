/*
 * Checks how archives are opened, cached, warmed and closed, and how templates, meshes and records
 * are taken from them. Each test ships small archives of its own through ShippedArchives and then
 * loads from them by name. The helper and the template cache keep static state, so the fixture
 * empties both when a test ends. Weak pointers show whether something is still held without
 * holding it themselves.
 */
#include <set>

#include "engine/assets/MeshData.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Canvas.h"
#include "shell/assets/ArchiveWarmer.h"
#include "shell/assets/AssetUtils.h"
#include "shell/assets/TemplateCache.h"
#include "support/ShellTest.h"
#include "support/ShippedArchives.h"

using namespace Engine;

namespace {

class AssetsTest : public ShellTest {
protected:
    // The body runs before the member archives is destroyed, so nothing loaded from them outlasts
    // them.
    ~AssetsTest() override {
        TemplateCache::Clear();
        AssetBundleHelper::UnloadAll();
    }

    void Ship(const std::string& archive, std::initializer_list<std::string> templates) const {
        std::map<std::string, std::string> entries;
        for (const std::string& name : templates) {
            // Building becomes the entry Building.template with the content {"name": "Building"}.
            entries[name + ".template"] = R"({"name": ")" + name + R"("})";
        }
        archives.Add(archive, entries);
    }

    ShippedArchives archives;
};

TEST_F(AssetsTest, OnlyCachedArchivesStayOpenAndUnloadingClosesThem) {
    EXPECT_EQ(AssetBundleHelper::Load("city"), nullptr);
    Ship("city", {"Building"});
    EXPECT_TRUE(AssetBundleHelper::LoadWithoutCache("city"));
    // LoadWithoutCache leaves nothing in the cache, so there is nothing to unload.
    EXPECT_FALSE(AssetBundleHelper::Unload("city", true));

    const std::weak_ptr first = AssetBundleHelper::Load("city");
    const auto building = Utils::InstantiateFromCity("Building", canvas);
    EXPECT_EQ(AssetBundleHelper::Load("city"), first.lock());
    EXPECT_TRUE(AssetBundleHelper::Unload("city", true));
    EXPECT_TRUE(first.expired());
    // The instance made from the template survives the unloading of its archive.
    EXPECT_EQ(building->Path(), "Canvas/Building");
    EXPECT_TRUE(AssetBundleHelper::Load("city"));
}

TEST_F(AssetsTest, AnArchiveThatFailsAtStartUpIsLoggedAndSkipped) {
    Ship("cars", {"Car2x3"});
    LaunchManagers();
    EXPECT_EQ(log.Count("Failed to load AssetBundle!"), 1);
    EXPECT_TRUE(AssetBundleHelper::Unload("cars", false));
    EXPECT_FALSE(Utils::InstantiateFromCommonAb("Toast", canvas));
    EXPECT_EQ(log.Count("Failed to load audio clip: start_horn"), 1);
}

TEST_F(AssetsTest, TheTemplateCacheCopiesByKindAndRemembersWhatIsMissing) {
    Ship("cars", {"Car2x3", "Car2x4", "Car2x5"});
    // The kind is a zero-based index into Car2x3, Car2x4 and Car2x5: 1 gives Car2x4, and 3 is past
    // the end and gives an empty reference.
    EXPECT_EQ(TemplateCache::InitantiateCar(CarType{1})->Path(), "Car2x4");
    EXPECT_FALSE(TemplateCache::InitantiateCar(CarType{3}));
    EXPECT_THROW(TemplateCache::InstantiateWall(), Utils::MissingTemplate);

    Ship("common", {"Wall", "Obstacles1x1_1", "Obstacles1x1_2", "Obstacles1x1_3"});
    // The failed lookup above is remembered, so the wall stays missing although its archive is
    // there now. The obstacles were not asked for before and are found.
    EXPECT_EQ(TemplateCache::Wall(), nullptr);
    std::set<std::string> obstacles;
    // With three equally likely templates, the chance that 100 draws miss one is about 3 *
    // (2/3)^100, far below one in a billion.
    for (int draw = 0; draw < 100; ++draw) {
        obstacles.insert(TemplateCache::InstantiateObstancleRandomly()->Name());
    }
    EXPECT_EQ(obstacles.size(), 3);
}

TEST_F(AssetsTest, AWarmedArchiveHoldsItsMeshesOnlyWhereTheSceneUsesAllOfThem) {
    const MeshData triangle{.vertices{{.position{0, 0, 0}}, {.position{0, 0, 1}}, {.position{1, 0, 0}}},
                            .indices{0, 1, 2},
                            .submeshes{{.firstIndex = 0, .indexCount = 3}}};
    archives.Add("scenery", {{"hill.mesh", triangle.Encode()}});
    for (const auto meshes : {ArchiveWarmer::Meshes::Skipped, ArchiveWarmer::Meshes::Loaded}) {
        SCOPED_TRACE(static_cast<int>(meshes));
        canvas->Get<Canvas>()->Run(ArchiveWarmer::Warm("scenery", meshes));
        RunFrames(3);
        // The pointer returned by Load dies with this statement, so from here on only other
        // owners, such as the warmer, keep the mesh alive.
        const std::weak_ptr<Mesh> hill = AssetBundleHelper::Load("scenery")->Load<Mesh>("hill");
        Archive::UnloadUnusedAssets();
        EXPECT_EQ(hill.expired(), meshes == ArchiveWarmer::Meshes::Skipped);
        // Lets go of what this round warmed, so that it cannot keep anything alive in the next.
        ArchiveWarmer::Release();
    }
}

TEST_F(AssetsTest, ARecordIsReadFromItsArchive) {
    archives.Add("puzzles", {{"index", "abc"}});
    // Stands in for a decoder and returns the number of bytes it was given, 3 for "abc".
    const auto length = [](std::string_view bytes) { return bytes.size(); };
    EXPECT_EQ(AssetBundleHelper::LoadMsgPack<size_t>("puzzles", "index", length), 3);
    EXPECT_EQ(AssetBundleHelper::LoadMsgPack<size_t>("puzzles", "p1", length), std::nullopt);
    EXPECT_EQ(AssetBundleHelper::LoadMsgPack<size_t>("nothing", "index", length), std::nullopt);
    // A missing record is just an empty result; a missing archive is logged as well.
    EXPECT_EQ(log.Count("Failed to load AssetBundle : nothing"), 1);
}

}  // namespace
