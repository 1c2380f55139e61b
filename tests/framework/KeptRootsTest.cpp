/*
 * Checks how canvases that outlive their scene deal with a second one of the same name, and how a
 * canvas adapts to the screen's shape. A scene is loaded twice to create the clash; after a frame
 * one of the two canvases must be gone, and the references tell which.
 */
#include <fmt/core.h>

#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/FrameworkTest.h"
#include "framework/extensions/ExtentionHelper.h"

using namespace Engine;
using namespace Kestrane::Script::Utils::ExtentionHelper;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class KeptRootsTest : public FrameworkTest {
protected:
    /// A scene with a camera and a lasting canvas that looks through it. Gives the canvas.
    static Ref<SceneObject> LoadScene(bool isReplacing = false) {
        // The scene goes first, taking the old Eye with it, while a kept Hud stays. The new Eye
        // must exist before the canvas that names it by path. In the format string doubled braces
        // stand for single ones, and the bool is written as true or false, which is valid JSON.
        World::Get().DestroyScene();
        Make(R"({"name": "Eye", "components": [{"type": "Camera"}]})");
        return Make(fmt::format(R"({{"name": "Hud", "components": [
            {{"type": "Canvas", "settings": {{"mode": "camera", "camera": "/Eye"}}}},
            {{"type": "UIAdaptedCanvas", "settings": {{"isIndestructible": true, "isReplaceWhenDuplicate": {}}}}}]}})",
                                isReplacing));
    }
};

TEST_F(KeptRootsTest, ADuplicateIsDroppedAndHandsOverItsCamera) {
    const auto first = LoadScene();
    const auto second = LoadScene();
    RunFrames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(FindTfInIndestructibleRoot("/Hud", true), first);
    // The first canvas lost its camera with the first scene, so it has to take over the new Eye
    // from the duplicate before that is dropped.
    EXPECT_EQ(first->Require<Canvas>()->WorldCamera(), World::Get().Top().Child<Camera>("Eye"));
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Hud(rootName=Hud) already have managed indestructible root")));
}

TEST_F(KeptRootsTest, ADuplicateCanReplaceTheKeptOne) {
    // The setting of the newcomer decides: the first canvas was loaded without replacing, the
    // second with it.
    const auto first = LoadScene();
    const auto second = LoadScene(true);
    RunFrames(1);
    EXPECT_FALSE(first);
    EXPECT_EQ(FindTfInIndestructibleRoot("Hud", false), second);
    EXPECT_EQ(log.Count("replace last kept IndestructibleRoot Hud"), 1);
}

TEST_F(KeptRootsTest, TheNameOfADestroyedRootIsFreeAgain) {
    // The name must be given up on destruction itself, because the next scene is loaded before any
    // frame runs.
    LoadScene()->DestroyNow();
    const auto second = LoadScene();
    RunFrames(1);
    EXPECT_TRUE(second);
    EXPECT_THAT(log.Errors(), ElementsAre());
}

TEST_F(KeptRootsTest, ACanvasMatchesTheWidthOnlyOfANarrowerScreen) {
    // At a height of 1334 the turning point is a width of 750, which already belongs to the height
    // side: 0 matches the width and 1 the height. The scaler is not in the JSON, so
    // UIAdaptedCanvas has to bring it along.
    for (const auto& [width, match] : {std::pair{749, 0.0F}, {750, 1.0F}, {1000, 1.0F}}) {
        Screen::SetSize(width, 1334);
        const auto canvas = Make(R"({"name": "Hud", "components": [{"type": "Canvas"}, {"type": "UIAdaptedCanvas"}]})");
        EXPECT_EQ(canvas->Require<CanvasScaler>()->MatchWidthOrHeight(), match) << width;
    }
}

}  // namespace
