/*
 * Turns finger events into swipes on one car and checks when they count as a step. The fixture
 * parks the car between two obstacles, so it stays in the lot whichever way it goes, and its
 * resting row tells the direction it took. Tests give their touches relative to a screen point on
 * the car, taken after the lot is loaded.
 */
#include "drive/Fingers.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "play/support/LotTest.h"

using enum Orientation;
using Engine::Vec2;

namespace {

class SwipeTest : public LotTest {
protected:
    void SetUp() override {
        LotTest::SetUp();
        // The car can rest at row 1 above the southern obstacle, or at row 8 below the northern
        // one: it is 3 long and the obstacle stands in row 11.
        Load({.Width = 6, .Height = 12, .Cars = {Parked(3, North, {2, 4})}, .Obstacles = {{2, 0}, {2, 11}}});
        onCar = Engine::Camera::Main()->WorldToScreenPoint(Car(0).Object().Position() + Engine::UP);
    }

    static int Steps() { return Level().Data->StepCount; }

    Vec2 onCar{0};
};

TEST_F(SwipeTest, ItTakesMoreThanAPixelAlongTheCar) {
    // With whole coordinates the difference of one pixel stays exactly 1 and is not pushed over
    // the limit by rounding.
    onCar = glm::round(onCar);
    Drive::Drag(onCar, onCar + Vec2{200, 1}, 3);
    EXPECT_EQ(Steps(), 0);
    Drive::Drag(onCar, onCar + Vec2{0, -1.5F}, 3);
    Await([] { return Car(0).IsMovable(); });
    EXPECT_EQ(Steps(), 1);
    EXPECT_EQ(CellsOf(Car(0)).y, 1);
}

TEST_F(SwipeTest, APickOutlivesItsTouchAndCountsFromWhereItWasMade) {
    Drive::Tap(onCar);
    // The drag itself goes down by 20, but it ends 40 above the tap that picked the car. Measured
    // from the tap that is a swipe north, hence row 8.
    Drive::Drag(onCar + Vec2{150, 60}, onCar + Vec2{150, 40}, 3);
    Await([] { return Car(0).IsMovable(); });
    EXPECT_EQ(CellsOf(Car(0)).y, 8);
}

TEST_F(SwipeTest, APickedCarThatIsNoLongerMovableIsNotStarted) {
    Drive::Tap(onCar);
    Car(0).StartMove(North);
    // This would send the picked car south if it still counted. The one step is that of StartMove.
    Drive::Drag(onCar + Vec2{150, -40}, onCar + Vec2{150, -60}, 1);
    Await([] { return Car(0).IsMovable(); });
    EXPECT_EQ(Steps(), 1);
    EXPECT_EQ(CellsOf(Car(0)).y, 8);
}

TEST_F(SwipeTest, APopupStopsTheClockAndTheBackKey) {
    Script({"back", "wait 0.5"});
    const float duration = Level().Data->Duration;
    Script({"back", "wait 0.5"});
    EXPECT_TRUE(IsShown("QuitPanel"));
    EXPECT_FALSE(IsShown("QuitPanel#1"));
    EXPECT_EQ(Level().Data->Duration, duration);
}

TEST_F(SwipeTest, ACarThatIsBrushedUnderTheFingerGoesOnceItIsFree) {
    Engine::Input::PushFingerDown(0, onCar);
    Drive::RunFrame();
    const auto brush = Engine::SceneObject::Create("brush", Car(0).Object());
    // A collider laid over the car makes it unmovable while the finger stays down. The refused
    // move must not use up the touch, so lifting the finger after the brush is gone still starts
    // the car.
    brush->Add<Engine::Collider>();
    Await([] { return !Car(0).IsMovable(); });
    Engine::Input::PushFingerMove(0, onCar + Vec2{0, 10});
    Drive::RunFrame();
    EXPECT_EQ(Steps(), 0);

    brush->DestroyNow();
    Engine::Input::PushFingerUp(0, onCar + Vec2{0, 20});
    Drive::RunFrame();
    EXPECT_EQ(Steps(), 1);
}

}  // namespace
