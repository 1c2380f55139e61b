/*
 * Runs tweens on scene objects for set times and checks the values they have reached. Most tests
 * move the shared _object and read its height. They cover easing and delay, sequences, turning,
 * restarting, and callbacks that end the tween they run in.
 */
#include "engine/animation/ObjectTweens.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class TweenTest : public EngineTest {
protected:
    float Height() const { return _object->LocalPosition().y; }

    Ref<SceneObject> _object = SceneObject::Create("Object");
};

TEST_F(TweenTest, EasesOutByDefaultAndReadsItsStartAfterTheDelay) {
    int completions = 0;
    const Tween tween = MoveLocalY(_object, 14, 1).SetDelay(0.5F).OnComplete([&] { ++completions; });
    RunSeconds(0.25);
    // Moved during the delay, so the tween must start from 10. Halfway through, easing out has
    // covered three quarters of the way: 10 + 0.75 * 4 = 13.
    _object->SetLocalPosition({0, 10, 0});
    RunSeconds(0.75);
    EXPECT_NEAR(Height(), 13, 1e-4);
    RunSeconds(0.5);
    EXPECT_EQ(Height(), 14);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, ALoopingTimelineChainsJoinsAndRewinds) {
    int rounds = 0;
    // One round lasts 3 seconds: a wait, a move to 4 with the scaling beside it from 1 to 1.5, and
    // a move to 8. The checks fall at 0.5, 1.25, 2.5 and 3, and the second round must start from
    // height 0 again.
    TweenSequence(_object)
        .AppendInterval(1)
        .Append(MoveLocalY(_object, 4, 1).SetEase(Ease::Linear))
        .Join(ScaleTo(_object, 3, 0.25F).SetLoops(2, Tween::Loop::Yoyo))
        .Append(MoveLocalY(_object, 8, 1).SetEase(Ease::Linear))
        .AppendCallback([&] { ++rounds; })
        .SetLoops(Tween::FOREVER);
    for (int round = 0; round < 2; ++round) {
        RunSeconds(0.5);
        EXPECT_EQ(Height(), 0);
        RunSeconds(0.75);
        EXPECT_NEAR(_object->LocalScale().x, 3, 1e-4);
        RunSeconds(1.25);
        EXPECT_EQ(_object->LocalScale().x, 1);
        EXPECT_NEAR(Height(), 6, 1e-4);
        RunSeconds(0.5);
        EXPECT_EQ(rounds, round + 1);
    }
}

TEST_F(TweenTest, TurnsTheShortestWay) {
    _object->SetEulerAngles({0, 350, 0});
    // From 350 to 30 is 40 degrees through zero, so halfway is 370, or 10. The long way would give
    // 190.
    RotateTo(_object, {0, 30, 0}, 1).SetEase(Ease::Linear);
    RunSeconds(0.5);
    EXPECT_NEAR(_object->EulerAngles().y, 10, 1e-2);
}

TEST_F(TweenTest, APreparedTweenWaitsAndCanBePlayedAgain) {
    const Tween tween = MoveLocalY(_object, 1, 0.1F).Prepare();
    RunSeconds(1);
    EXPECT_EQ(Height(), 0);
    for (int run = 0; run < 2; ++run) {
        tween.Restart();
        // Restart puts the object back at its start at once, before a frame has run.
        EXPECT_EQ(Height(), 0);
        RunSeconds(1);
        EXPECT_EQ(Height(), 1);
    }
}

TEST_F(TweenTest, ACallbackMayEndItsOwnerOrAllTweens) {
    for (const bool destroysOwner : {true, false}) {
        const auto owner = SceneObject::Create("Owner");
        bool wentOn = false;
        // The callback ends the sequence while it is being run. The move after it takes no time,
        // so it would show in the same frame if the sequence went on.
        TweenSequence(owner)
            .AppendCallback([&] { destroysOwner ? owner->DestroyNow() : Tween::KillAll(); })
            .Append(MoveLocalY(_object, 1, 0))
            .OnComplete([&] { wentOn = true; });
        RunFrames(2);
        EXPECT_FALSE(wentOn);
        EXPECT_EQ(Height(), 0);
    }
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
