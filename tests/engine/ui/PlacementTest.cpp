/*
 * Checks where rectangles end up on the screen, in pixels counted from the bottom left corner. The
 * tests build objects on the fixture's 750 by 1334 canvas or on a camera canvas, change anchors,
 * offsets, scale or content, and compare the resulting screen rectangles. Some also convert points
 * back or ask what lies under the pointer, so placement and hit testing have to agree.
 */
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Interface.h"
#include "engine/ui/InterfaceTest.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

using namespace Engine;

namespace {

using PlacementTest = InterfaceTest;

TEST_F(PlacementTest, AnchorsPivotsAndInsetsPlaceARectangle) {
    const std::vector<std::pair<std::string, Rect>> cases{
        {R"({})", {325, 617, 100, 100}},
        {R"({"anchor": "top", "at": [0, -100], "size": [200, 50]})", {275, 1209, 200, 50}},
        {R"({"anchor": "bottom-right", "pivot": "bottom-right", "at": [-10, 20]})", {640, 20, 100, 100}},
        {R"({"inset": [10, 20, 30, 40], "pivot": [0, 1]})", {10, 40, 710, 1274}},
        {R"({"anchor": "stretch-top", "pivot": "top", "size": 120, "inset": 32})", {32, 1214, 686, 120}},
        {R"({"anchor": [0.5, 0, 1, 0.5]})", {375, 0, 375, 667}},
    };
    for (const auto& [settings, rect] : cases) {
        EXPECT_THAT(OnScreen(Show(R"({"rect": )" + settings + "}")), IsRect(rect.x, rect.y, rect.width, rect.height))
            << settings;
    }
}

TEST_F(PlacementTest, AChildWithoutAPositionStaysOnItsAnchorWhateverItsParentsPivot) {
    const auto row = Show(R"({"rect": {"pivot": "top-right", "size": [200, 100]}, "Fill": {"rect": {"inset": 10}}})");
    // The row hangs to the lower left of the screen's centre, from (175, 567) to (375, 667). The
    // inset of 10 is measured from those edges, not from the pivot.
    EXPECT_THAT(row->Child<RectTransform>("Fill")->ScreenRect(), IsRect(185, 577, 180, 80));
}

TEST_F(PlacementTest, ChildrenFollowAtOnceAndKeepWhereTheyWereMoved) {
    const auto area = Show(R"({"rect": {"anchor": "stretch"}, "Hud": {"rect": {"anchor": "top", "at": [0, -50]}}})");
    const auto hud = area->Child<RectTransform>("Hud");
    hud->Object().SetLocalPosition(hud->Object().LocalPosition() + Vec3{7, -10, 0});
    EXPECT_EQ(hud->AnchoredPosition(), Vec2(7, -60));

    area->Get<RectTransform>()->SetOffsetMax({0, -40});
    area->Get<RectTransform>()->SetOffsetMin({0, 118});
    EXPECT_THAT(OnScreen(area), IsRect(0, 118, 750, 1176));
    // The area's top is now 1334 - 40 = 1294. The anchored position (7, -60) puts the centre at
    // (382, 1234), and half the size of 100 comes off each way.
    EXPECT_THAT(hud->ScreenRect(), IsRect(332, 1184, 100, 100));

    MoveAnchoredX(hud, 100, 0.1F);
    Screen::SetSize(375, 1000);
    RunSeconds(0.2);
    // At half the reference width a unit is half a pixel. The centre is x = 187.5 + 50 = 237.5 and
    // y = 1000 - 20 - 30 = 950, and the size shrinks to 50.
    EXPECT_THAT(hud->ScreenRect(), IsRect(212.5, 925, 50, 50));
}

TEST_F(PlacementTest, ACameraCanvasStaysOnTheScreenWhereverItsCameraGoes) {
    const auto rig = Build(R"({"Eye": {"+Camera": {"lensShift": [0, 0.1]}},
        "Canvas": {"+Canvas": {"camera": "../Eye"}, "+CanvasScaler": {}, "+GraphicRaycaster": {},
                   "Icon": {"rect": {"at": [100, 200]}, "+Image": {}}}})");
    rig->Child("Eye")->SetPosition({3, 40, -20});
    rig->Child("Eye")->SetEulerAngles({60, 10, 0});
    RunFrames(1);

    const auto icon = rig->Child("Canvas/Icon");
    EXPECT_THAT(OnScreen(icon), IsRect(425, 817, 100, 100));
    EXPECT_EQ(InterfaceObjectAt({475, 867}), icon);
    // The icon's centre is at (475, 867) on the screen, so this point is 10 to the right and 20
    // below it.
    EXPECT_LT(glm::distance(ScreenToLocalPoint(*icon, {485, 847}), {10, -20}), 0.05F);
}

TEST_F(PlacementTest, WhatIsScaledToNothingIsNeverHitButAFlatDepthIsHarmless) {
    const auto box = Show(R"({"+Image": {}})");
    box->SetLocalScale({1, 0, 1});
    EXPECT_FALSE(IsPointerOverInterface(CENTER));
    // A scale of zero cannot be inverted, so the conversion answers with the origin.
    EXPECT_EQ(ScreenToLocalPoint(*box, {1, 2}), Vec2{0});

    box->SetLocalScale({0.4F, 0.4F, 0});
    // At scale 0.4 the box reaches 20 pixels from its centre, so 19 hits and 21 misses.
    EXPECT_TRUE(IsPointerOverInterface(CENTER + 19.0F));
    EXPECT_FALSE(IsPointerOverInterface(CENTER + 21.0F));
}

TEST_F(PlacementTest, ARowFitsItsTextAtOnceAndLeavesTweenedChildrenAlone) {
    const auto row = Show(R"({"+LinearLayout": {"spacing": 10, "padding": 5}, "+ContentFitter": {},
        "Coin": {"rect": {"size": 60}}, "Count": {"+Text": {"text": "12345"}, "+ContentFitter": {}}})");
    const auto count = row->Child<Text>("Count");
    count->SetText("1 234 567");
    // Rebuilding at once lets the new sizes be read without running a frame.
    Layout::RebuildNow(*row);

    // Padding 5 on both sides, the coin's 60 and a spacing of 10 make 80 besides the text.
    const float width = 80 + count->PreferredWidth();
    EXPECT_THAT(OnScreen(row), IsRect(375 - width / 2, 632, width, 70));
    EXPECT_THAT(OnScreen(row->Child("Coin")), IsRect(380 - width / 2, 637, 60, 60));
    EXPECT_EQ(count->FittedFontSize(), count->FontSize());

    row->Child("Coin")->SetLocalPosition({0, 99, 0});
    RunFrames(2);
    // Later frames must not put a moved child back while nothing in the layout changes.
    EXPECT_EQ(row->Child("Coin")->LocalPosition().y, 99);
    row->Child("Count")->SetActive(false);
    RunFrames(1);
    // A hidden child takes its spacing with it: 5 + 60 + 5 = 70.
    EXPECT_THAT(OnScreen(row), IsRect(340, 632, 70, 70));
}

TEST_F(PlacementTest, AColumnWrapsItsTextsToItsWidthAndStacksThemDownwards) {
    const auto column = Show(R"({"rect": {"size": 200, "pivot": "top"}, "+ContentFitter": {"fit": "height"},
        "+LinearLayout": {"direction": "column", "fill": true, "spacing": 8},
        "Words": {"+Text": {"text": "one two three four five six"}, "+ContentFitter": {"fit": "height"}},
        "Below": {"rect": {"size": 50}}})");
    RunFrames(1);

    const Rect words = OnScreen(column->Child("Words"));
    EXPECT_GT(words.height, 64);
    EXPECT_THAT(words, IsRect(275, 667 - words.height, 200, words.height));
    // The spacing of 8 and the height of 50 place it 58 below the bottom of Words, and the fill
    // widens it from 50 to 200.
    EXPECT_THAT(OnScreen(column->Child("Below")), IsRect(275, words.y - 58, 200, 50));
    EXPECT_NEAR(OnScreen(column).height, words.height + 58, 0.01);
}

}  // namespace
