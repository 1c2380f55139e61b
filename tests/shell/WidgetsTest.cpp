/*
 * Plays the shell's widgets on a simulated clock and reads the outcome back from the scene: texts,
 * sizes, scales and child counts. A typical test opens a prefab under the canvas, starts an
 * animation and lets time pass between checks, which sit just before and just after a change and
 * so pin down its timing. The last test needs no clock and checks two geometry helpers. The
 * fixture starts the managers before each test and looks for logged errors after it.
 */
#include "engine/device/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shell/Utils.h"
#include "shell/coins/CoinAnimationController.h"
#include "shell/locale/TextUtils.h"
#include "shell/tutorial/Assistant.h"
#include "shell/ui/Panel.h"
#include "shell/ui/Toast.h"
#include "shell/ui/UISpriteAnim.h"
#include "support/ShellTest.h"

using namespace Engine;

namespace {

class WidgetsTest : public ShellTest {
protected:
    WidgetsTest() { StartManagers(); }
    // An error left in the log fails the test here, so even calls without an expectation of their
    // own are checked.
    void TearDown() override { EXPECT_THAT(log.Errors(), testing::IsEmpty()); }

    Ref<SceneObject> Open(std::string_view name) const { return Utils::InstantiateFromCommonAb(name, canvas); }
    std::string TextAt(std::string_view path) const { return canvas->Child<Text>(path)->GetText(); }

    void MakeCoinHud() const {
        Make(R"({"name": "Hud", "position": [200, 500, 0], "components": [{"type": "CoinHud"}], "children": [
            {"name": "IncrementsBg", "children": [{"name": "Incremental", "components": [{"type": "Text"}]}]},
            {"name": "CoinBg", "children": [{"name": "CoinImg"}, {"name": "CoinCount", "components": [{"type": "Text"}]}]}]})",
             canvas);
    }
};

TEST_F(WidgetsTest, APopupFadesAndZoomsInTogetherAndCountsUntilItIsGone) {
    const auto popup = Open("QuitPanel");
    EXPECT_EQ(Panel::ShowingCount(), 1);
    RunSeconds(0.1);
    EXPECT_NEAR(popup->Require<CanvasGroup>()->Alpha(), 0.75, 0.01);
    EXPECT_NEAR(popup->Child("SafeArea/Bg")->LocalScale().x, 0.75, 0.01);
    RunSeconds(0.2);

    // With no exit animation listed, the destroy call leaves the popup standing: a second later it
    // is still used and still counted.
    popup->Require<Panel>()->DefaultExitAnimTypes = {};
    Panel::DestroyPanel(popup);
    RunSeconds(1);
    popup->Require<Panel>()->DefaultExitAnimTypes = {ExitAnimType::ShrinkOut, ExitAnimType::FadeOut};
    Panel::DestroyPanel(popup);
    // The popup counts as showing while it animates out; that ends between 0.15 and 0.25 seconds
    // after the call.
    RunSeconds(0.15);
    EXPECT_EQ(Panel::ShowingCount(), 1);
    RunSeconds(0.1);
    EXPECT_EQ(Panel::ShowingCount(), 0);
    // Destroying a popup that is already gone, and then the canvas, must pass without an error in
    // the log.
    Panel::DestroyPanel(popup);
    Panel::DestroyPanel(canvas);
}

TEST_F(WidgetsTest, TheSafeAreaClearsTheNotchAndTheBanner) {
    // A notch of 60 and 30 gives offsets of -60 at the top and 30 + 118 = 148 at the bottom;
    // without one they are 0 and 118. Having the zeros last also leaves the screen without a notch
    // when the test ends.
    for (const auto& [top, bottom] : {std::pair{60, 30}, {0, 0}}) {
        Screen::SetNotch(top, bottom);
        const auto area = Open("QuitPanel")->Child<RectTransform>("SafeArea");
        RunFrames(1);
        EXPECT_NEAR(area->OffsetMax().y, -top, 0.01);
        EXPECT_NEAR(area->OffsetMin().y, bottom + 118, 0.01);
    }
}

TEST_F(WidgetsTest, AToastLivesForJustOverASecond) {
    Toast::Show("Quit-title", canvas);
    RunSeconds(1.15);
    EXPECT_EQ(TextAt("Toast/Bg/Content"), TextUtils::GetLocalizedString("Quit-title"));
    // The text was still readable at 1.15 seconds and the object must be gone by 1.3.
    RunSeconds(0.15);
    EXPECT_FALSE(canvas->Find("Toast"));
}

TEST_F(WidgetsTest, AButtonPulsesTwiceAtOnceAndThenEveryFewSeconds) {
    const auto button = SceneObject::Create("Button");
    Utils::PlayButtonLoopBreathAnim(*Managers::UserData(), button);
    // Measuring moves the clock on, so the calls below cover windows that follow each other:
    // frames 1 to 60, 61 to 190, 191 to 250, 251 to 400 and 401 to 460. A peak of exactly 1 means
    // that the button never grew during that window.
    const auto peakWithin = [button](int frames) {
        float peak = 0;
        for (; frames > 0; --frames) {
            RunFrames(1);
            peak = std::max(peak, button->LocalScale().x);
        }
        return peak;
    };
    EXPECT_NEAR(peakWithin(60), 1.2, 0.01);
    EXPECT_EQ(peakWithin(130), 1);
    EXPECT_NEAR(peakWithin(60), 1.3, 0.01);
    EXPECT_EQ(peakWithin(150), 1);
    EXPECT_NEAR(peakWithin(60), 1.3, 0.01);
}

TEST_F(WidgetsTest, TheCounterShowsARewardOnlyOnceTheCoinsHaveFlown) {
    MakeCoinHud();
    const auto controller = Open("CoinAnimationController")->Require<CoinAnimationController>();
    int callbacks = 0;
    // The reward is booked before the animation starts, so the 20 checked below shows that the
    // counter holds back the 50 until the coins arrive.
    Managers::UserData()->RewardCoins(50, CoinEarnWay::Boss);
    controller->Play(50, [&] { ++callbacks; });
    EXPECT_EQ(controller->Object().ChildCount(), 1);
    // The coins are not all made at once: one exists right after the call, ten after twelve
    // frames.
    RunFrames(12);
    EXPECT_EQ(controller->Object().ChildCount(), 10);
    RunSeconds(0.8);
    EXPECT_EQ(TextAt("Hud/CoinBg/CoinCount"), "20");

    RunSeconds(0.3);
    EXPECT_EQ(TextAt("Hud/IncrementsBg/Incremental"), "+50");
    EXPECT_EQ(TextAt("Hud/CoinBg/CoinCount"), "70");
    // The coins have reached the counter but still exist; the callback comes later, by the time
    // they have been removed.
    EXPECT_LT(glm::distance(controller->Object().ChildAt(0).Position(), canvas->Child("Hud")->Position()), 1);
    EXPECT_EQ(callbacks, 0);
    RunSeconds(0.5);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(controller->Object().ChildCount(), 0);
}

TEST_F(WidgetsTest, TheRewardEffectStopsWhenTheCounterGoes) {
    MakeCoinHud();
    const auto controller = Open("CoinAnimationController")->Require<CoinAnimationController>();
    const auto fail = [] { ADD_FAILURE() << "called back"; };
    controller->Play(50, fail);
    controller->PlayIncrementsAnim(5);
    RunSeconds(0.5);
    // The counter disappears in mid-flight. Neither the effect already running nor one started
    // without a counter may call back.
    canvas->Child("Hud")->DestroyNow();
    controller->Play(50, fail);
    RunSeconds(2);
}

TEST_F(WidgetsTest, TheAssistantsBubbleOpensAndClosesInNineFrames) {
    const auto assistant = Open("Assistant")->Require<Assistant>();
    const auto mask = assistant->Child<RectTransform>("LRStructure/Mask");
    assistant->PlayInitAnimOnLrStructure("Quit-title");
    // The bubble does not open at once: its mask still has no width after 0.35 seconds and reaches
    // the full 620 by 0.85.
    RunSeconds(0.35);
    EXPECT_EQ(mask->SizeDelta().x, 0);
    RunSeconds(0.5);
    EXPECT_EQ(mask->SizeDelta().x, 620);
    EXPECT_EQ(assistant->Child<Text>("LRStructure/Mask/Dialog/Content")->Alpha(), 1);

    bool isClosed = false;
    assistant->PlayPopOutDialogAnim([&] { isClosed = true; });
    // The mask is shut after eight frames, yet the callback has not run, so a width of 0 does not
    // mean that closing has finished.
    RunFrames(8);
    EXPECT_EQ(mask->SizeDelta().x, 0);
    EXPECT_FALSE(isClosed);
    RunSeconds(0.25);
    EXPECT_TRUE(isClosed);
}

TEST_F(WidgetsTest, OpeningTheBubbleWhileItClosesWins) {
    const auto assistant = Open("Assistant")->Require<Assistant>();
    assistant->PlayPopInDialogAnim("Quit-title");
    RunSeconds(0.5);
    bool isCalledBack = false;
    assistant->PlayPopOutDialogAnim([&] { isCalledBack = true; });
    // Three frames leave the closing animation unfinished. Opening again must still run the
    // callback of the interrupted close, and the bubble must end up open.
    RunFrames(3);
    assistant->PlayPopInDialogAnim("Quit-quit");
    RunSeconds(0.5);
    EXPECT_TRUE(isCalledBack);
    EXPECT_GE(assistant->Child<RectTransform>("LRStructure/Mask")->SizeDelta().x, 620);
}

TEST_F(WidgetsTest, ASpriteAnimationHoldsItsLastFrameForTheLoopInterval) {
    UISpriteAnim::Sprites frames = Archive::Resources().LoadAll<Sprite>("Anim/coins/");
    frames.resize(3);
    const auto animation = Open("CoinClaim")->Require<UISpriteAnim>();
    const auto watch = [&](bool isLoop, float loopInterval) {
        animation->InitSprites(frames, false, isLoop, 0.01F, loopInterval);
        animation->ResetAnim();
        animation->Play();
        std::string shown;
        for (int frame = 0; frame < 9; ++frame) {
            RunFrames(1);
            // The last character of the sprite's name stands for it, so the string holds one digit
            // for each frame run.
            shown += animation->Image()->ShownSprite()->Name().back();
        }
        return shown;
    };
    // Without an interval the last sprite shows for two frames before the loop restarts; with 0.06
    // seconds it shows for five. Without looping it stays, and the animation stops playing.
    EXPECT_EQ(watch(true, 0), "012201220");
    EXPECT_EQ(watch(true, 0.06F), "012222201");
    EXPECT_EQ(watch(false, 0), "012222222");
    EXPECT_FALSE(animation->IsPlaying());
}

TEST_F(WidgetsTest, CornersAndCurves) {
    const auto box = Make(R"({"name": "Box", "components": [
        {"type": "RectTransform", "settings": {"at": [10, 20], "size": [100, 40], "pivot": [0.25, 1]}}]})");
    // The pivot lies a quarter of the width from the left and at the top edge. So x runs from 10 -
    // 25 = -15 to 85 and y from 20 - 40 = -20 to 20, with the corners going from bottom left over
    // top left and top right to bottom right.
    EXPECT_THAT(Utils::GetUiCornersPosition(*box),
                testing::ElementsAre(Vec3(-15, -20, 0), Vec3(-15, 20, 0), Vec3(85, 20, 0), Vec3(85, -20, 0)));
    // At 0.5 the four points weigh 1/8, 3/8, 3/8 and 1/8: x = 3 + 1 = 4 and y = 3 + 3 = 6.
    EXPECT_EQ(Utils::Bezier({0, 0, 0}, {0, 8, 0}, {8, 8, 0}, {8, 0, 0}, 0.5F), Vec3(4, 6, 0));
}

}  // namespace
