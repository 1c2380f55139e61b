/*
 * Plays the opening levels by copying the gestures of the tutorial's hand until no car is left.
 * This checks that the hand shows a way to win, that its texts appear at the right time, and that
 * it copes with a car the player has moved on their own.
 */
#include "play/support/Hand.h"
#include "play/support/LotTest.h"

namespace {

class TutorialTest : public LotTest {
protected:
    void SetUp() override {
        LaunchHere();
        Do("ready");
    }

    // Ends only if the hand's gestures get every car out. Once the level is won, the hand must
    // have faded.
    void FinishByTheHand() {
        while (Level().NumOfCarsInPark() > 0)
            Hand::Copy();
        Await([] { return Level().IsGameOver(); });
        EXPECT_EQ(Hand::Alpha(), 0);
    }

    void GoOn() {
        Level().PlayNext();
        Do("ready");
    }
};

TEST_F(TutorialTest, FollowingTheHandWinsTheFirstThreeLevels) {
    Do("wait 1");
    EXPECT_THAT(TextOf("Assistant"), testing::StartsWith("Swipe a car"));
    Hand::Copy();
    Do("wait 1");
    EXPECT_THAT(TextOf("Assistant"), testing::StartsWith("Well done"));

    for (int level = 0; level < 3; ++level) {
        EXPECT_EQ(Do("board")["level"], level);
        EXPECT_EQ(IsShown("Assistant"), level == 0);
        FinishByTheHand();
        // One step for each car means that the hand showed no useless swipe. The swipe copied
        // before the loop belongs to level 0 and is counted there.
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
    // The middle car has to be gone before the hand is followed, or its turn might still be a
    // valid one.
    Await([&] { return !second; });
    FinishByTheHand();
}

TEST_F(TutorialTest, TheButtonsHiddenForTheAssistantTakeNoTaps) {
    Do("wait 1");
    Try("tap SettingBtn");
    EXPECT_FALSE(IsShown("SettingPanel"));
}

}  // namespace
