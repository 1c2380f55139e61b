/*
 * Follows single cars from the swipe to the exit: driving off, hitting things, giving way at the
 * road, landing from the opening jump and passing the gate. Each test loads a small lot, starts a
 * car and lets frames run until a condition holds. Positions are compared in cells of the lot
 * while a car is parked, and in world coordinates once it is on the road.
 */
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/Runtime.h"
#include "game/scenery/ExitGateController.h"
#include "play/support/LotTest.h"
#include "shell/Managers.h"
#include "skins/SkinManager.h"

using enum Orientation;
using Engine::Vec2;

namespace {

using CarTest = LotTest;

TEST_F(CarTest, LeavesByAnySideForwardsOrBackwardsAndFacesAlongTheRoad) {
    // A car can leave forwards or backwards, so each way out is tried with the car facing along it
    // and against it.
    const std::pair<Orientation, Orientation> cases[] = {{North, North}, {North, South}, {South, North}, {South, South},
                                                         {East, East},   {East, West},   {West, East},   {West, West}};
    for (const auto& [facing, way] : cases) {
        SCOPED_TRACE(ToString(facing) + " swiped " + ToString(way));
        Load({.Width = 8, .Height = 8, .Cars = {Parked(4, facing, {2, 2})}});
        const Engine::Ref<CarController> car = Car(0);
        const Engine::Rect road = Level().GetMetrics()->RoadCenterRect();
        Drive::SwipeCar(*car, way);
        // The checks sit inside the condition so that they cover the whole drive and not just its
        // end. A car must keep to the road's rectangle, and may go beyond its top edge only along
        // the left side, where the exit is.
        Await([&] {
            const Engine::Vec3 at = car->Object().Position();
            EXPECT_TRUE(at.x >= road.XMin() && at.x <= road.XMax() && at.z >= road.YMin());
            EXPECT_TRUE(at.z <= road.YMax() || at.x == road.XMin());
            return car->State() == CarState::PASSING_EXIT;
        });
        // Whichever way it was parked, the car ends up facing along z, so its box is 2 wide and 4
        // long.
        EXPECT_NEAR(car->Object().Forward().z, 1, 1e-4F);
        EXPECT_EQ(car->GetBoundingBox().Size(), Vec2(2, 4));
        // The car no longer counts as parked, but the level is not over until a little later.
        EXPECT_EQ(Level().NumOfCarsInPark(), 0);
        EXPECT_FALSE(Level().IsGameOver());

        Await([] { return Level().IsGameOver(); });
        EXPECT_TRUE(car) << "it drives on until it is out of sight";
        Await([&] { return !car; });
    }
}

TEST_F(CarTest, BacksOffFromWhatItHitsAndCannotBeSwipedMeanwhile) {
    const CarData mover = Parked(3, North, {0, 0});
    // The number is the row in which the car comes to rest. It is 3 long, so in a lot 9 high the
    // wall stops it at 9 - 3 = 6, and an obstacle in row 7 at 7 - 3 = 4.
    const std::pair<Puzzle, float> cases[] = {
        {{.Cars = {mover}, .Wall = {.North = {{1, 2}}}}, 6},
        {{.Cars = {mover}, .Obstacles = {{1, 7}}}, 4},
        {{.Cars = {mover}, .Obstacles = {{0, 3}, {1, 3}}}, 0},
        {{.Cars = {mover, Parked(4, East, {0, 6})}}, 3},
    };
    // The pair is copied, so the size can be filled in although the table is constant.
    for (auto [lot, row] : cases) {
        lot.Width = 4;
        lot.Height = 9;
        Load(lot);
        // Again and again, at the first moment that it may.
        for (int hit = 0; hit < 3; ++hit) {
            Car(0).StartMove(North);
            Await([] { return Car(0).IsMovable(); });
            EXPECT_EQ(CellsOf(Car(0)).Min(), Vec2(0, row));
        }
        // A swipe counts as a step even when the car is stopped by what it hits, or has no room to
        // move at all.
        EXPECT_EQ(Level().Data->StepCount, 3);
    }
}

TEST_F(CarTest, AStruckCarRocksAwayFromTheBlowAndItsDriverFrowns) {
    const struct {
        CarData mover;
        Orientation way;
        const char* clip;
    } cases[] = {
        {Parked(3, North, {4, 0}), North, "hit_bottom"},
        {Parked(3, North, {4, 8}), South, "hit_top"},
        {Parked(3, East, {0, 4}), East, "hit_left"},
        {Parked(3, East, {7, 4}), West, "hit_right"},
    };
    for (const auto& [mover, way, clip] : cases) {
        Load({.Width = 10, .Height = 11, .Cars = {mover, Parked(3, North, {4, 4})}});
        Car(0).StartMove(way);
        Await([] { return Car(0).IsMovable(); });
        EXPECT_TRUE(Car(1).Require<Engine::Animator>()->IsPlaying(clip)) << clip;
        // The rocking is only for show, and the struck car keeps its cells.
        EXPECT_EQ(CellsOf(Car(1)).Min(), Vec2(4, 4));
        EXPECT_TRUE(IsShown("Emoji/Emoji"));
    }
}

TEST_F(CarTest, OfTwoThatMeetAtTheRoadTheEarlierGoesFirstEvenWhenTheirStartTimesTie) {
    constexpr double A_WEEK = 7 * 24 * 3600;
    // With a week on the clock, a start time held in a float would be rounded to a sixteenth of a
    // second. Both cars also start in the same frame, so times alone cannot tell which was first.
    Engine::Runtime::Step(A_WEEK);
    // Both orders are tried, so that the result cannot come from the order of the cars in the lot.
    for (const int first : {0, 1}) {
        Load({.Width = 6, .Height = 6, .Cars = {Parked(3, South, {0, 0}), Parked(3, South, {3, 0})}});
        CarController& earlier = Car(first);
        CarController& later = Car(1 - first);
        earlier.StartMove(South);
        later.StartMove(South);
        Await([&] { return earlier.IsOnRoad() || later.IsOnRoad(); });
        EXPECT_EQ(later.State(), CarState::Waiting);

        Await([&] { return later.IsOnRoad(); });
        // The cars are 3 long, so at a greater distance they do not overlap.
        EXPECT_GT(glm::distance(earlier.Object().Position(), later.Object().Position()), 3);
        Await([] { return Level().IsGameOver(); });
    }
}

TEST_F(CarTest, ASwipeInMidJumpLandsTheCarAndStartsIt) {
    Drive::QueueLevel(
        {.Index = CLASSIC, .Width = 4, .Height = 9, .Cars = {Parked(3, North, {0, 0})}, .Obstacles = {{0, 4}}});
    Drive::RunFrame();
    Await([] { return Level().IsGameStart(); });
    // The test is about a swipe during the jump, so it must not go on if the car has already
    // landed.
    ASSERT_TRUE(Car(0).IsJumpingIn());
    Car(0).StartMove(North);
    Drive::RunSeconds(1);
    // The obstacle in row 4 stops a car of length 3 in row 1. A scale of exactly 1 shows that
    // nothing of the jump is left.
    EXPECT_EQ(CellsOf(Car(0)).Min(), Vec2(0, 1));
    EXPECT_EQ(Car(0).Object().LocalScale(), Engine::Vec3(1));
}

TEST_F(CarTest, TheGateOpensAheadOfACarAndClosesTwoSecondsLater) {
    // The second car is not swiped, so the lot is not empty while the gate is watched.
    Load({.Width = 8, .Height = 8, .Cars = {Parked(3, West, {0, 0}), Parked(3, West, {0, 4})}});
    const auto gate = Level().ExitGate();
    EXPECT_FALSE(gate->IsOpen());
    Car(0).StartMove(West);
    Await([] { return Car(0).State() == CarState::PASSING_EXIT; });
    EXPECT_TRUE(gate->IsOpen());

    // The two checks lie at 1.9 and 2.1 seconds, on either side of the moment of closing. The
    // height of the arm's tip shows that it is still raised at the first.
    Drive::RunSeconds(1.9);
    EXPECT_GT(gate->skinTemplateTf->Child("Arm")->TransformPoint(-Engine::RIGHT).y, 1.8F);
    Drive::RunSeconds(0.2);
    EXPECT_FALSE(gate->IsOpen());
    EXPECT_TRUE(gate->skinTemplateTf->Require<Engine::ClipPlayer>()->IsPlaying("close"));
}

TEST_F(CarTest, AnOpenGateStaysOpenThroughChangesOfTheme) {
    Load({.Width = 8, .Height = 8, .Cars = {Parked(3, West, {0, 0})}});
    const auto gate = Level().ExitGate();
    const auto armTip = [gate] { return gate->skinTemplateTf->Child("Arm")->TransformPoint(-Engine::RIGHT).y; };
    // The repeated 8 covers a change to the theme that is already in use.
    for (const int theme : {0, 8, 8}) {
        SCOPED_TRACE(theme);
        gate->Open();
        Drive::RunSeconds(1);
        Managers::Skin()->ChangeThemeSkin(theme);
        Drive::RunFrame();
        // The old gate must be gone by the next frame, with only the new one in its place.
        EXPECT_EQ(gate->Object().ChildCount(), 1);
        // The height is read before the gate closes and again 2.5 seconds later, when it has. A
        // new gate that had come up closed would show no difference.
        const float raised = armTip();
        Drive::RunSeconds(2.5);
        EXPECT_GT(raised, armTip() + 0.5F);
    }
}

TEST_F(CarTest, ALeavingCarDoesNotVanishInPlainView) {
    // On so long a way round, the engine has fallen silent and no longer keeps the car alive.
    Load({.Width = 20, .Height = 24, .Cars = {Parked(5, North, {2, 0}), Parked(3, North, {8, 0})}});
    const Engine::Ref<CarController> car = Car(0);
    car->StartMove(North);
    float tailOnScreen = 0;
    Await([&] {
        // The last position recorded before the car disappears is the one that counts.
        if (!car) return true;
        // The car is 5 long, so its tail is 2.5 behind its centre.
        const Engine::Vec3 tail = car->Object().TransformPoint({0, 0, -2.5F});
        tailOnScreen = Engine::Camera::Main()->WorldToViewportPoint(tail).y;
        return false;
    });
    // In the viewport 1 is the top edge, so the tail has to be practically out of sight. The
    // initial 0 fails if no position was ever recorded.
    EXPECT_GT(tailOnScreen, 0.99F);
}

}  // namespace
