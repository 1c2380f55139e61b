#include "drive/Fingers.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "play/support/LotTest.h"

using Engine::Vec2;

namespace {

/// From when the hand has faded in until it has pressed down.
constexpr double PRESS_SECONDS = 0.4;

class TutorialTest : public LotTest {
protected:
    void SetUp() override {
        LaunchHere();
        Do("ready");
    }

    static float HandAlpha() { return Engine::Scene::Find("DoneHand")->Require<Engine::Image>()->GetColor().a; }

    static Vec2 Fingertip() {
        const auto hand = Engine::Scene::Find("DoneHand");
        const Engine::Rect picture = hand->Require<Engine::RectTransform>()->ScreenRect();
        return picture.Min() + picture.Size() * hand->Require<Engine::Image>()->GetSprite()->Pivot();
    }

    /// Watches one swipe of the hand, and makes the same.
    static void CopyTheHand() {
        Await([] { return HandAlpha() < 1; });
        Await([] { return HandAlpha() == 1; });
        Drive::RunSeconds(PRESS_SECONDS);
        const Vec2 from = Fingertip();
        Await([] { return HandAlpha() < 1; });
        const int carsBefore = Level().NumOfCarsInPark();
        Drive::Drag(from, Fingertip(), 10);
        Await([&] { return Level().NumOfCarsInPark() < carsBefore; });
    }

    void FinishByTheHand() {
        while (Level().NumOfCarsInPark() > 0)
            CopyTheHand();
        Await([] { return Level().IsGameOver(); });
        EXPECT_EQ(HandAlpha(), 0);
    }

    void GoOn() {
        Level().PlayNext();
        Do("ready");
    }
};

TEST_F(TutorialTest, FollowingTheHandWinsTheFirstThreeLevels) {
    Do("wait 1");
    EXPECT_THAT(TextOf("Assistant"), testing::StartsWith("Swipe a car"));
    CopyTheHand();
    Do("wait 1");
    EXPECT_THAT(TextOf("Assistant"), testing::StartsWith("Well done"));

    for (int level = 0; level < 3; ++level) {
        EXPECT_EQ(Do("board")["level"], level);
        EXPECT_EQ(IsShown("Assistant"), level == 0);
        FinishByTheHand();
        EXPECT_EQ(Level().Data->StepCount, std::ssize(Level().Data->Puzzle.Cars));
        GoOn();
    }
    EXPECT_EQ(Do("board")["level"], 3);
    EXPECT_FALSE(IsShown("DoneHand"));
}

TEST_F(TutorialTest, TheHandPassesOverACarThatHasLeftOutOfTurn) {
    using enum Orientation;
    Load({.Width = 10,
          .Height = 5,
          .Cars = {Parked(3, North, {0, 1}), Parked(3, North, {4, 1}), Parked(3, North, {8, 1})}},
         {false, 1, 1});
    const Engine::Ref<CarController> second = Car(1);
    Drive::SwipeCar(*second, South);
    Await([&] { return !second; });
    FinishByTheHand();
}

}  // namespace
