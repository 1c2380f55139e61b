#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

using InputTest = EngineTest;

TEST_F(InputTest, SwipesQuickerThanAFrameKeepTheirBeginningAndEnd) {
    for (const float x : {10.0F, 200.0F}) {
        Input::PushFingerDown(0, {x, 10});
        Input::PushFingerMove(0, {x, 30});
        Input::PushFingerUp(0, {x, 50});
    }
    for (const float x : {10.0F, 200.0F}) {
        RunFrames(1);
        ASSERT_EQ(Input::Touches().size(), 1);
        EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Began);
        EXPECT_EQ(Input::GetMouse().position, Vec2(x, 10));
        EXPECT_TRUE(Input::GetMouse().wentDown);
        RunFrames(1);
        EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Ended);
        EXPECT_EQ(Input::Touches()[0].deltaPosition, Vec2(0, 40));
        EXPECT_TRUE(Input::GetMouse().wentUp);
    }
    RunFrames(1);
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(InputTest, AnEngineStartedAgainHasNoFingerTextFieldOrEventLeftFromBefore) {
    Input::PushFingerDown(0, {10, 10});
    RunFrames(1);
    Input::StartTextInput({0, 0, 100, 20});
    Input::PushFingerDown(1, {20, 20});
    Input::PushWheel(1);
    Input::PushBackKey();

    Runtime::Shutdown();
    Runtime::Start();
    RunFrames(1);
    EXPECT_TRUE(Input::Touches().empty());
    EXPECT_FALSE(Input::GetMouse().isHeld);
    EXPECT_EQ(Input::Wheel(), 0);
    EXPECT_FALSE(Input::BackKeyDown());
    EXPECT_FALSE(Input::IsTakingText());
}

}  // namespace
