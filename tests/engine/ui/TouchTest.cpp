/*
 * Sends touches to buttons, toggles, sliders and dropdowns and checks which object gets them and
 * what it reports. Counted connects a button to the shared clicks counter, and ClicksOfTap clears
 * that counter before tapping. Press, Pull and Release do not clear it, so clicks made with them
 * add to the last tap's count.
 */
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Interface.h"
#include "engine/ui/InterfaceTest.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

using namespace Engine;

namespace {

class TouchTest : public InterfaceTest {
protected:
    Ref<SceneObject> Counted(Ref<SceneObject> button) {
        button->Require<Button>()->OnClick().Connect({}, [this] { ++clicks; });
        return button;
    }

    int ClicksOfTap(Vec2 point) {
        clicks = 0;
        Tap(point);
        return clicks;
    }

    int clicks = 0;
};

TEST_F(TouchTest, AClickClimbsFromAChildAndNeedsTheFingerToEndOnTheButton) {
    const auto button = Counted(Show(R"({"+Button": {}, "Icon": {"rect": {"at": [200, 0]}, "+Image": {}}})"));
    // The icon lies outside the button's own 100 by 100 rectangle, so the click can only have come
    // up from the child.
    EXPECT_EQ(ClicksOfTap(CENTER + Vec2{200, 0}), 1);

    Pull(CENTER, CENTER + 40.0F);
    EXPECT_LT(button->Get<Button>()->CurrentLook().scale, 1);
    // The pressed look shrinks without touching the object's scale, which stays free for other
    // uses.
    EXPECT_EQ(button->LocalScale(), Vec3{1});
    Release(CENTER + 40.0F);
    // The finger moved but was still within 50 of the centre, so this adds a second click to the
    // one from the tap.
    EXPECT_EQ(clicks, 2);

    Pull(CENTER, CENTER + 90.0F);
    Release(CENTER + 90.0F);
    Press(CENTER);
    Input::PushCancel();
    RunSeconds(0.2);
    // Neither a release outside the button nor a cancelled press counts.
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(button->Get<Button>()->CurrentLook().scale, 1);
}

TEST_F(TouchTest, CoversGroupsAndMasksKeepTouchesFromAButton) {
    const auto window =
        Show(R"({"rect": {"size": 60}, "+RectMask": {}, "+CanvasGroup": {"alpha": 0}, "Go": {"+Button": {}}})");
    const auto button = Counted(window->Child("Go"))->Get<Button>();
    const auto group = window->Get<CanvasGroup>();
    EXPECT_EQ(ClicksOfTap(CENTER), 1);
    // This point is inside the button, which reaches 50 from its centre, but outside the mask,
    // which reaches 30. The tap before it shows that an alpha of 0 does not stop touches.
    EXPECT_EQ(ClicksOfTap(CENTER + 40.0F), 0);

    button->SetInteractable(false);
    EXPECT_EQ(ClicksOfTap(CENTER), 0);
    button->SetInteractable(true);
    group->SetInteractable(false);
    EXPECT_EQ(ClicksOfTap(CENTER), 0);
    // A group that is not interactable still catches the pointer, so touches do not fall through
    // to what lies behind.
    EXPECT_TRUE(IsPointerOverInterface(CENTER));
    group->SetInteractable(true);

    const auto cover = Show(R"({"+Image": {}, "+CanvasGroup": {}})");
    EXPECT_EQ(ClicksOfTap(CENTER), 0);
    cover->Get<CanvasGroup>()->SetBlocksRaycasts(false);
    EXPECT_EQ(ClicksOfTap(CENTER), 1);
}

TEST_F(TouchTest, ANestedCanvasSortsByItsOrderAndBorrowsTheRaycasterAbove) {
    const auto early = Show(R"({"+Canvas": {"sortingOrder": 5}, "+Image": {}})");
    const auto late = Show(R"({"+Image": {}})");
    // Sorting order 5 lifts the earlier object above the later one, and with no raycaster of its
    // own it is still hit through the canvas above.
    EXPECT_EQ(InterfaceObjectAt(CENTER), early);
    EXPECT_EQ(ListInterfaceObjects().back().object, early);

    early->Add<GraphicRaycaster>()->SetEnabled(false);
    // Its own raycaster now decides, and a disabled one hides the object from touches although it
    // is still drawn on top.
    EXPECT_EQ(InterfaceObjectAt(CENTER), late);
    early->Get<Canvas>()->SetOverrideSorting(false);
    EXPECT_EQ(ListInterfaceObjects().back().object, late);
}

TEST_F(TouchTest, OnlyOneFingerClicksAndAButtonMayDestroyItself) {
    const auto left = Counted(Show(R"({"rect": {"at": [-100, 0]}, "+Button": {}})"));
    Counted(Show(R"({"+Button": {}})"));
    // Connected after the counting listener, so the click is counted before the button destroys
    // itself in the middle of its own event.
    left->Get<Button>()->OnClick().Connect({}, [left] { left->DestroyNow(); });
    Press(CENTER - Vec2{100, 0}, 0);
    Press(CENTER, 1);
    Release(CENTER, 1);
    Release(CENTER - Vec2{100, 0}, 0);
    // Finger 1 came down while finger 0 was held, so just the press of finger 0 clicks.
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(left);
    EXPECT_EQ(ClicksOfTap(CENTER), 1);
}

TEST_F(TouchTest, OnAWorldCanvasClearPixelsAndPansDoNotClick) {
    // An orthographic size of 667 is half the screen's height, so one world unit covers one pixel.
    Build(R"({"+Camera": {"orthographic": true, "orthographicSize": 667}})")->SetPosition({0, 0, -10});
    const auto town = Build(R"({"+Canvas": {"mode": "world"}, "+GraphicRaycaster": {},
        "House": {"rect": {"size": 200}, "+Image": {"alphaHitThreshold": 0.5}, "+Button": {}}})");
    // The left pixel is opaque and the right one clear, so only the left half of the house passes
    // the alpha threshold.
    const SpriteData leftHalf{.width = 2, .height = 1, .pixels = {0, 0, 0, 255, 0, 0, 0, 0}};
    Counted(town->Child("House"))->Get<Image>()->SetSprite(std::make_shared<Sprite>("house", leftHalf));
    const Vec2 wall = CENTER - Vec2{50, 0};

    EXPECT_EQ(ClicksOfTap(wall), 1);
    // A world canvas takes clicks but does not count as interface under the pointer.
    EXPECT_FALSE(IsPointerOverInterface(wall));
    EXPECT_EQ(ClicksOfTap(CENTER + Vec2{50, 0}), 0);
    Pull(wall, wall + Vec2{0, 50});
    // The finger is lifted where it came down, yet the 50 pixels moved in between make it a pan
    // and not a click.
    Release(wall);
    EXPECT_EQ(clicks, 0);
}

TEST_F(TouchTest, AToggleTellsOfChangesOnlyAndMayBeTurnedBackByItsListener) {
    const auto toggle = Show(R"({"+Toggle": {"onMark": "Tick"}, "Tick": {}})")->Get<Toggle>();
    EXPECT_FALSE(toggle->Child("Tick")->IsActive());
    std::vector<bool> heard;
    toggle->OnValueChanged().Connect({}, [&](bool isOn) {
        heard.push_back(isOn);
        // Turning the toggle back on calls this listener again. That inner call finds it already
        // on and reports nothing, which ends the recursion.
        toggle->SetIsOn(true);
    });
    toggle->SetIsOnWithoutNotify(true);
    Tap(CENTER);
    // The silent change is not heard. The tap reports false, and the listener's own change reports
    // true.
    EXPECT_THAT(heard, testing::ElementsAre(false, true));
    EXPECT_TRUE(toggle->Child("Tick")->IsActive());
}

TEST_F(TouchTest, ASliderFollowsTheFingerWithinItsRange) {
    const auto slider = Show(R"({"rect": {"size": [400, 80]}, "+Slider": {"min": 10, "max": 50, "handle": "Knob"},
        "Knob": {"rect": {}}})")
                            ->Get<Slider>();
    Tap(CENTER + Vec2{100, 0});
    // The tap is 300 of 400 units along the slider: 10 + 0.75 * 40 = 40.
    EXPECT_FLOAT_EQ(slider->Value(), 40);
    EXPECT_FLOAT_EQ(OnScreen(slider->Child("Knob")).Center().x, 475);
    Pull(CENTER, {0, 0});
    // The finger ends far outside the slider, which still follows it and stops at its minimum.
    EXPECT_EQ(slider->Value(), 10);
}

TEST_F(TouchTest, ADropdownOpensOverLaterObjectsAndClosesOnAChoiceOrATapElsewhere) {
    const auto dropdown =
        Show(R"({"+Dropdown": {"options": ["a", "b", "c"]}, "Label": {"+Text": {}}})")->Get<Dropdown>();
    Counted(Show(R"({"rect": {"at": [0, -300], "size": 400}, "+Button": {}})"));
    std::vector<int> heard;
    dropdown->OnValueChanged().Connect({}, [&](int value) { heard.push_back(value); });

    Tap(CENTER);
    Tap(dropdown->Child("List/Window/Content/Item2"));
    EXPECT_EQ(dropdown->Child<Text>("Label")->GetText(), "c");
    Tap(CENTER);
    // The list is open again, and this point lies on the large button below. The tap closes the
    // list without choosing anything or clicking the button.
    Tap(CENTER - Vec2{150, 300});
    EXPECT_FALSE(dropdown->Object().Find("List"));
    EXPECT_THAT(heard, testing::ElementsAre(2));
    EXPECT_EQ(clicks, 0);
}

}  // namespace
