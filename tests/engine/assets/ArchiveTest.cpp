#include <thread>

#include "engine/assets/Archive.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/storage/Files.h"
#include "support/ProbeTest.h"
#include "support/ShippedArchives.h"

using namespace Engine;

namespace {

class ArchiveTest : public ProbeTest {
protected:
    ShippedArchives _shipped;
};

TEST_F(ArchiveTest, DamageAndExcessGiveNothing) {
    const auto file = _shipped.Add("box", {{"note", "a few words"}, {"bad.template", "{"}});
    EXPECT_EQ(Archive::Open(file)->ReadBytes("note"), "a few words");
    EXPECT_FALSE(Archive::Open(file)->ReadBytes("note", 4));
    EXPECT_FALSE(Archive::Open(file)->Load<Template>("bad"));
    EXPECT_FALSE(Archive::OpenShipped("../AssetBundles/box"));

    std::string bytes = *Files::Read(file);
    bytes[bytes.find("few")] = 'n';
    Files::Write(file, bytes);
    EXPECT_FALSE(Archive::Open(file)->ReadBytes("note"));
    Files::Write(file, bytes.substr(0, bytes.size() / 2));
    EXPECT_FALSE(Archive::Open(file));
}

TEST_F(ArchiveTest, AssetsAreSharedAndOutliveTheirArchive) {
    _shipped.Add("toys", {{"Ball.template", R"({"name": "Ball"})"}});
    _shipped.Add("other", {{"note", "-"}});
    std::shared_ptr<Template> ball = Archive::OpenShipped("toys")->Load<Template>("Ball");
    Archive::UnloadUnusedAssets();
    EXPECT_EQ(Archive::OpenShipped("other")->Load<Template>("toys:Ball.template"), ball);
    EXPECT_EQ(ball->Instantiate()->Name(), "Ball");

    const std::weak_ptr<Archive> archive = Archive::OpenShipped("toys");
    const Ref<SceneObject> prototype = ball->Prototype();
    ball.reset();
    Archive::UnloadUnusedAssets();
    EXPECT_FALSE(prototype);
    EXPECT_TRUE(archive.expired());
}

TEST_F(ArchiveTest, ABackgroundLoadIsHeldAndSparesWhatSurvives) {
    _shipped.Add("scenes",
                 {{"Next.template", R"({"children": [{"name": "New", "components": [{"type": "Probe"}]}]})"}});
    const auto old = SceneObject::Create("Old");
    const auto kept = SceneObject::Create("Kept", SceneObject::Create("KeptRoot"));
    Scene::DontDestroyOnLoad(*kept);

    const SceneLoad load = Scene::LoadInBackground("Next");
    while (load.Progress() < SceneLoad::HELD_PROGRESS) {
        std::this_thread::yield();
    }
    RunFrames(2);
    EXPECT_TRUE(old);

    load.AllowActivation();
    RunFrames(1);
    EXPECT_EQ(Scene::ActiveName(), "Next");
    EXPECT_FALSE(old);
    EXPECT_EQ(Scene::Find("KeptRoot/Kept"), kept);
    EXPECT_EQ(Noted("New update"), 1);
}

}  // namespace
