/*
 * Watches the pedestrian walk her path on small lots, and what happens when cars stand in her way
 * or hit her. The tests wait until she stands on a given cell, then check her facing, her clip or
 * the state of the level. She walks to the end of her path and back without end, so the order of
 * the awaited cells tells the way out from the way back.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Scene.h"
#include "game/pedestrian/GrandmaController.h"
#include "play/support/LotTest.h"

using enum Orientation;

namespace {

class PedestrianTest : public LotTest {
protected:
    // Searched for anew on each call, so it follows her through a reload and is null once she is
    // gone.
    static Engine::Ref<GrandmaController> Lady() { return Engine::Scene::FindComponent<GrandmaController>(); }

    static void AwaitHerOn(IVec2 cell) {
        const Engine::Vec3 center = Level().GetMetrics()->GetObstaclesPos(cell);
        // The tolerance is far smaller than a step, so she has to come to the very centre of each
        // cell, also of those in the middle of a stretch. She must exist while this waits.
        Await([&] { return glm::distance(Lady()->Object().Position(), center) < 1e-4F; });
    }
};

TEST_F(PedestrianTest, WalksHerPathThereAndBackFacingTheWaySheGoes) {
    Load({.Width = 6,
          .Height = 6,
          .Cars = {Parked(3, North, {4, 0})},
          .Grandmas = {{{{5, 5}}}, {{{0, 0}, {0, 3}, {2, 3}}}}});
    EXPECT_EQ(Do("board")["pedestrians"].size(), 1) << "a single point is no path";
    // She faces the way by which she arrived. Cell {0, 2} comes after the start both times and so
    // is met going north, while {0, 3} is awaited only after the far end and is met going west.
    const std::pair<IVec2, Orientation> sightings[] = {
        {{0, 2}, North}, {{2, 3}, East}, {{0, 3}, West}, {{0, 0}, South}, {{0, 2}, North}};
    for (const auto& [cell, facing] : sightings) {
        AwaitHerOn(cell);
        // This allows about 8 degrees of turn left to go.
        EXPECT_GT(glm::dot(Lady()->Object().Forward(), OrientationExtensions::Vector(facing)), 0.99F)
            << cell.ToString();
    }
}

TEST_F(PedestrianTest, WaitsForACarInHerWayButNotForOneBesideIt) {
    Load({.Width = 8,
          .Height = 6,
          .Cars = {Parked(3, North, {3, 0}), Parked(5, East, {0, 3})},
          .Grandmas = {{{{0, 2}, {6, 2}}}}});
    AwaitHerOn({2, 2});
    Drive::RunSeconds(5);
    AwaitHerOn({2, 2});
    // Her place alone could also be met in passing, and the resting clip shows that she stands and
    // waits.
    EXPECT_FALSE(Lady()->Require<Engine::ClipPlayer>()->IsPlaying());

    Drive::SwipeCar(Car(0), South);
    AwaitHerOn({6, 2});
    EXPECT_FALSE(Level().IsGameOver());
}

TEST_F(PedestrianTest, IsNotHitByACarInTheNextLaneWhileSheTurnsRound) {
    // The car fills columns 0 and 1, right beside the cell on which she turns. Sixty frames give
    // her time to turn there.
    Load({.Width = 6, .Height = 6, .Cars = {Parked(5, North, {0, 0})}, .Grandmas = {{{{4, 2}, {2, 2}}}}});
    AwaitHerOn({2, 2});
    for (int frame = 0; frame < 60; ++frame) {
        Drive::RunFrame();
        ASSERT_TRUE(Car(0).IsMovable()) << "she has touched it";
    }
}

TEST_F(PedestrianTest, HittingHerFailsOnceAndAReviveWithNoCarLeftWins) {
    // Both cars drive into a pedestrian, the first after two free rows and the second after four.
    // The level may still fail only once.
    Load({.Width = 8,
          .Height = 10,
          .Cars = {Parked(3, North, {0, 0}), Parked(3, North, {5, 0})},
          .Grandmas = {{{{0, 5}, {1, 5}}}, {{{5, 7}, {6, 7}}}}});
    const Engine::Ref<CarController> car = Car(0);
    car->StartMove(North);
    Car(1).StartMove(North);
    Await([] { return Level().IsGameOver(); });
    Drive::RunSeconds(0.6);
    EXPECT_FALSE(car->IsMovable());
    EXPECT_TRUE(Lady()->Require<Engine::ClipPlayer>()->IsPlaying("fight"));

    Drive::RunSeconds(1);
    // Both the cars and the pedestrians are taken away, so the revive finds an empty lot, which
    // counts as won. The second revive must change nothing.
    EXPECT_FALSE(car);
    EXPECT_FALSE(Lady());
    EXPECT_EQ(Level().NumOfCarsInPark(), 0);
    EXPECT_EQ(Level().Data->FailCount, 1);
    EXPECT_EQ(Preferences()["puzzleIdx"], CLASSIC.GlobalIndex);

    Level().Revive();
    Level().Revive();
    Drive::RunFrame();
    EXPECT_EQ(Level().Data->ReviveCount, 1);
    EXPECT_EQ(Preferences()["puzzleIdx"], CLASSIC.GlobalIndex + 1);
}

TEST_F(PedestrianTest, StandsStillOnAPathThatGoesNowhereAndPassesOverRepeatedPoints) {
    Load({.Width = 6, .Height = 6, .Cars = {Parked(3, North, {4, 0})}, .Grandmas = {{{{1, 1}, {1, 1}}}}});
    Drive::RunSeconds(1);
    // Two equal points give no direction to turn to, so she keeps the facing that she was made
    // with.
    EXPECT_EQ(Lady()->Object().Forward(), Engine::FORWARD);

    Load({.Width = 6,
          .Height = 6,
          .Cars = {Parked(3, North, {4, 0})},
          .Grandmas = {{{{0, 0}, {0, 0}, {0, 2}, {0, 2}, {2, 2}, {2, 2}}}}});
    for (const IVec2 cell : {IVec2{2, 2}, IVec2{0, 0}, IVec2{2, 2}}) {
        AwaitHerOn(cell);
    }
}

TEST_F(PedestrianTest, ACarThatMeetsHerWithItsNoseOnTheRoadIsCountedOutOnce) {
    Load({.Width = 8,
          .Height = 8,
          .Cars = {Parked(5, North, {0, 0}), Parked(3, North, {5, 0})},
          .Grandmas = {{{{3, 7}, {3, 7}}}}});
    const Engine::Ref<CarController> car = Car(0);
    car->StartMove(North);
    Await([&] { return car->IsOnRoad(); });
    // She is put onto the car after it has reached the road, so it leaves the lot in two ways at
    // once. Counted out twice, it would bring the two cars down to 0 and not to 1.
    Lady()->Object().SetPosition(car->Object().Position());
    Await([&] { return !car; });
    EXPECT_EQ(Level().Data->FailCount, 1);
    EXPECT_EQ(Level().NumOfCarsInPark(), 1);
}

}  // namespace
