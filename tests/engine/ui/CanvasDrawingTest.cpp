/*
 * Draws small canvas scenes into an offscreen window and checks single pixels, whole pictures and
 * drawing statistics. A test builds its scene from JSON, calls Draw to run a frame and copy the
 * result into the shared picture, then samples it through At. Later changes go through the same
 * cycle, so a picture needed for comparison must be copied before the next Draw replaces it.
 * Several tests compare a screen that was updated step by step with one drawn after Graphics is
 * started again.
 */
#include <functional>

#include "engine/device/Screen.h"
#include "engine/device/Window.h"
#include "engine/render/Graphics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InterfaceTest.h"
#include "engine/ui/Text.h"

using namespace Engine;

namespace {

constexpr uint32_t BLACK = 0x000000;
constexpr uint32_t RED = 0xFF0000;
constexpr uint32_t WHITE = 0xFFFFFF;

class CanvasDrawingTest : public InterfaceTest {
protected:
    // The window member is constructed before this body runs and destroyed after the destructor's
    // body, so Graphics starts and shuts down while the window exists.
    CanvasDrawingTest() { Graphics::Start(); }
    ~CanvasDrawingTest() override { Graphics::Shutdown(); }

    // The frame comes first so that the scene takes up pending changes before it is drawn.
    // Statistics read afterwards belong to this drawing.
    void Draw() {
        RunFrames(1);
        Graphics::Draw();
        picture = Graphics::ReadPixels();
    }

    /// As 0xRRGGBB, at an offset from the screen's centre.
    uint32_t At(int x, int y) const {
        // Rows are stored from the top while y points up. In a 750 by 1334 picture, At(0, 0) reads
        // row 666, column 375. An x beyond the side would land in a neighbouring row instead of
        // failing.
        const size_t pixel = (picture.height / 2 - 1 - y) * picture.width + picture.width / 2 + x;
        const uint8_t* channels = &picture.pixels.at(pixel * SpriteData::CHANNELS);
        return channels[0] << 16U | channels[1] << 8U | channels[2];
    }

    Window window{{.size = glm::ivec2{750, 1334}, .isOffscreen = true}};
    SpriteData picture;
};

TEST_F(CanvasDrawingTest, GroupsFadeMasksClipAndFillsStopShort) {
    Show(R"({"+RectMask": {}, "+CanvasGroup": {"alpha": 0.4}, "Wide": {"rect": {"size": 300}, "+Image": {}}})");
    Show(R"({"rect": {"at": [0, 300]}, "+Image": {"color": "#F00", "fill": 0.3, "flipX": true}})");
    Show(R"({"rect": {"at": [0, -300]}, "+Image": {"fill": 0.3, "fillFrom": "clockwise"}})");
    Draw();
    // The mask has the default width of 100, so offset 49 is its last pixel column and 50 lies
    // outside, although Wide is 300 across. White at alpha 0.4 over black gives 0.4 * 255 = 102,
    // or 0x66.
    EXPECT_THAT((std::array{At(49, 0), At(50, 0)}), testing::ElementsAre(0x666666, BLACK));
    // Flipped, the fill starts at the right edge: 30 of 100 pixels cover offsets 20 to 49.
    EXPECT_THAT((std::array{At(20, 300), At(19, 300)}), testing::ElementsAre(RED, BLACK));
    // A fill of 0.3 sweeps 108 degrees clockwise from the top. Relative to the image's centre the
    // samples lie at about 45, 96, 124 and 353 degrees, so only the first two are filled.
    EXPECT_THAT((std::array{At(45, -255), At(45, -305), At(45, -330), At(-5, -260)}),
                testing::ElementsAre(WHITE, WHITE, BLACK, BLACK));
    EXPECT_EQ(Graphics::Stats().drawCalls, 2);
}

TEST_F(CanvasDrawingTest, AHoleIsMeasuredInScreenPixelsAndCutsChildrenToo) {
    Screen::SetSize(376, 668);
    Show(R"({"rect": {"anchor": "stretch"}, "+Image": {"color": "#F00"}})");
    const auto curtain =
        Show(R"({"rect": {"anchor": "stretch"}, "+Image": {}, "+HoleMask": {}, "Unmask": {}, "Logo": {"+Image": {}}})");
    curtain->Child("Unmask")->SetLocalScale({2, 2, 0});
    Draw();
    // The hole reaches 51 pixels per unit of scale, hence 102 at scale 2: 100 is inside and 103
    // outside. Red at the centre shows that Logo, a child of the curtain, is cut as well.
    EXPECT_THAT((std::array{At(0, 0), At(100, 0), At(103, 0)}), testing::ElementsAre(RED, RED, WHITE));

    // The hole's edge fades over a pixel. Centred between pixels, one of a tenth of a pixel shows nothing; one of half
    // a pixel lets the nearest pixels through a little.
    for (const auto& [scale, isOpen] : {std::pair{0.0F, false}, {0.1F / 51, false}, {0.5F / 51, true}}) {
        SCOPED_TRACE(scale);
        curtain->Child("Unmask")->SetLocalScale({scale, scale, 0});
        Draw();
        EXPECT_EQ(At(0, 0) != WHITE, isOpen);
        // Four triangles suffice for the curtain and Logo at two each, so a higher count means
        // that the red image behind them was drawn too.
        EXPECT_EQ(Graphics::Stats().triangles > 4, isOpen) << "what the closed curtain hides is not drawn";
    }
}

TEST_F(CanvasDrawingTest, AnOpaquePageOnACameraCanvasSparesTheCamerasBeforeIt) {
    const auto scene =
        Build(R"({"Far": {"+Camera": {"background": "#F00"}}, "Near": {"+Camera": {"depth": 1, "clear": false}},
        "Board": {"+Canvas": {"camera": "../Far"}, "Dot": {"+Image": {}}},
        "Hud": {"+Canvas": {"camera": "../Near"}, "Page": {"rect": {"anchor": "stretch"}, "+Image": {}}}})");
    Draw();
    EXPECT_EQ(At(200, 200), WHITE);
    // The opaque page covers the whole screen, so neither the red background nor Dot costs a draw
    // call.
    EXPECT_EQ(Graphics::Stats().drawCalls, 1);

    scene->Child<Image>("Hud/Page")->SetAlpha(0.4F);
    Draw();
    // Once the page is translucent the red must be back: red stays 255, while green and blue are
    // 0.4 * 255 = 102, or 0x66.
    EXPECT_EQ(At(200, 200), 0xFF6666);
}

TEST_F(CanvasDrawingTest, ACanvasThatLosesItsCameraBecomesAnOverlayUnlessItNeedsOne) {
    const auto scene = Build(R"({"Back": {"+Camera": {"background": "#000"}}, "Eye": {"+Camera": {"depth": 1}},
        "Hud": {"+Canvas": {"camera": "../Eye"}, "Dot": {"rect": {"at": [200, 0]}, "+Image": {}}},
        "Snow": {"+Canvas": {"camera": "../Eye", "needsCamera": true}, "Dot": {"+Image": {}}}})");
    Draw();
    EXPECT_THAT((std::array{At(200, 0), At(0, 0)}), testing::ElementsAre(WHITE, WHITE));

    scene->Child("Eye")->Destroy();
    RunFrames(2);
    Draw();
    // Hud's dot survives without the camera, while Snow, which needs one, vanishes and uncovers
    // the black background of Back.
    EXPECT_THAT((std::array{At(200, 0), At(0, 0)}), testing::ElementsAre(WHITE, BLACK));
}

TEST_F(CanvasDrawingTest, ParticlesAreDrawnInHierarchyOrderUnlessLifted) {
    // Speed 0 keeps the particles piled up where they start, so a size of 40 makes a patch
    // reaching about 20 pixels each way.
    const std::string particles = R"("+ParticleSystem": {"rate": 600, "size": 40, "speed": 0, "color": "#F00"})";
    Show("{" + particles + "}");
    Show(R"({"rect": {"at": [100, 0]}, "+CanvasParticles": {"sortingOrder": 4}, )" + particles + "}");
    Show(R"({"rect": {"at": [100, 0], "size": 200}, "+Image": {}})");
    RunFrames(5);
    Draw();
    // The white image spans x from 0 to 200 and comes last in the hierarchy. It covers the right
    // half of the first patch, but not the second, which sorting order 4 lifts above it.
    EXPECT_THAT((std::array{At(-5, 0), At(5, 0), At(100, 0)}), testing::ElementsAre(RED, WHITE, RED));
}

TEST_F(CanvasDrawingTest, ChangesFarApartAreDrawnAgainInTheirTilesAlone) {
    const auto scene = Build(R"({"Eye": {"+Camera": {"background": "#00F"}},
        "Hud": {"+Canvas": {"camera": "../Eye"}, "Middle": {"rect": {"size": 300}, "+Image": {}},
            "Top": {"rect": {"at": [-300, 500], "size": 40}, "+Image": {"color": "#F00"}},
            "Bottom": {"rect": {"at": [300, -500], "size": 40}, "+Image": {"color": "#F00"}}}})");
    Draw();
    scene->Child("Hud/Top")->SetLocalPosition({-250, 500, 0});
    scene->Child("Hud/Bottom")->SetLocalPosition({250, -500, 0});
    Draw();
    const SpriteData kept = picture;
    // The third sample is Top's old place, where the blue background must reappear. The white
    // centre lies between the two changes and must survive them.
    EXPECT_THAT((std::array{At(0, 0), At(-250, 500), At(-300, 500), At(250, -500)}),
                testing::ElementsAre(WHITE, RED, 0x0000FF, RED));
    Graphics::Start();
    Draw();
    EXPECT_TRUE(kept == picture);
}

TEST_F(CanvasDrawingTest, TextLooksTheSameAfterTheGlyphSheetHasRunOver) {
    Show(R"({"rect": {"size": 400}, "+Text": {"text": "Parking 駐車", "outline": 3}})");
    Draw();
    const SpriteData before = picture;
    // Without this check, two blank pictures would compare equal and the test would prove nothing.
    ASSERT_GT(Graphics::Stats().triangles, 0);

    // Forty font sizes of large letters crowd the glyph sheet. They are black on black and away
    // from the first text, so the picture may not change.
    for (int size = 200; size < 240; ++size) {
        Show(R"({"+Text": {"text": "WM@", "color": "#000", "wrap": false, "minSize": 999, "size": )" +
             std::to_string(size) + "}}")
            ->SetLocalPosition({0, 500, 0});
    }
    Draw();
    EXPECT_TRUE(picture == before);
    Draw();
    EXPECT_TRUE(picture == before);
}

}  // namespace

namespace {

TEST_F(CanvasDrawingTest, AKeptScreenIsAlwaysWhatAFreshOneWouldBe) {
    const auto moving = Show(R"({"rect": {"size": 100}, "+Image": {"color": "#F00"}})");
    const auto label = Show(R"({"rect": {"at": [0, 300], "size": 400}, "+Text": {"text": "Parking"}})");
    const auto cover = Show(R"({"rect": {"at": [0, -300], "size": 200}, "+Image": {}})");
    // The changes build on one another: the square is already blue when the last one moves it, so
    // their order matters.
    const std::function<void()> changes[] = {
        [&] {
            moving->SetLocalPosition({120, 40, 0});
        },
        [&] { label->Get<Text>()->SetText("Parked"); },
        [&] {
            moving->Get<Image>()->SetColor({0, 0, 1});
        },
        [&] { cover->SetActive(false); },
        // Drawn later, so it now lies over the text.
        [&] {
            moving->SetLocalPosition({0, 300, 0});
        },
    };
    Draw();
    SpriteData before = picture;
    for (const auto& change : changes) {
        SCOPED_TRACE(&change - changes);
        change();
        Draw();
        const SpriteData kept = picture;
        // A picture or glyph that was new to GL may take one more frame to settle; then nothing is drawn.
        Graphics::Draw();
        // Draw returns false when there was nothing to draw again.
        EXPECT_FALSE(Graphics::Draw());
        Graphics::Start();
        Draw();
        EXPECT_TRUE(kept == picture);
        // Guards the comparison above: a change that left no visible trace would pass it without
        // testing anything.
        EXPECT_FALSE(picture == before);
        before = picture;
    }
}

}  // namespace
