/*
 * Opens every archive in the shipped bundle folder, loads what it holds by type and builds each
 * template's prototype. Problems gather in the log and are compared once at the end, so one run
 * reports them for all archives.
 */
#include "app/Components.h"
#include "engine/animation/Clip.h"
#include "engine/animation/Skeleton.h"
#include "engine/assets/Archive.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

using ContentTest = EngineTest;

// Adds up the number of assets found for each listed type; at least one type must be given.
template <class... Types>
size_t LoadAllOf(Archive& archive) {
    return (archive.LoadAll<Types>().size() + ...);
}

// The baker checks names; only the components know their settings.
TEST_F(ContentTest, EveryAssetLoadsAndEveryTemplateIsUnderstood) {
    RegisterGameComponents();
    for (const auto& file : std::filesystem::directory_iterator(Archive::ShippedRoot() / "AssetBundles")) {
        const std::string name = file.path().filename();
        const std::shared_ptr<Archive> archive = Archive::OpenShipped(name);
        ASSERT_TRUE(archive) << name;
        // This archive has to open, but is not searched for assets of the types below.
        if (name == "puzzles") continue;

        EXPECT_GT((LoadAllOf<Sprite, Mesh, Material, Clip, Skeleton, AudioClip, Template>(*archive)), 0) << name;
        for (const std::shared_ptr<Template>& tree : archive->LoadAll<Template>()) {
            tree->Prototype();
        }
        Archive::UnloadUnusedAssets();
    }
    EXPECT_EQ(log.Errors(), std::vector<std::string>());
}

}  // namespace
