/*
 * Runs coroutines on a probe and checks when they resume and how they end. Outer awaits Inner and
 * then a tween, so time and exceptions have to pass through nested sequences. Tick loops for ever
 * and has to be ended by its owner's death or by Stop.
 */
#include "engine/animation/ObjectTweens.h"
#include "support/ProbeTest.h"

using namespace Engine;

namespace {

using SequenceTest = ProbeTest;

// The arguments are taken by value because the coroutine uses them after its waits, when the
// caller's own may be gone.
Sequence Inner(Ref<Probe> probe, bool fails) {
    co_await Seconds(0.5);
    if (fails) throw std::runtime_error("inner failed");
    probe->Note("inner");
}

Sequence Outer(Ref<Probe> probe, bool fails) {
    probe->Note("begun");
    co_await Inner(probe, fails);
    co_await ScaleTo(probe->Object(), 2, 0.5F);
    probe->Note("ended");
}

Sequence Tick(Ref<Probe> probe, std::shared_ptr<int> ticks) {
    for (;;) {
        co_await NextFrame();
        ++*ticks;
        probe->Note("tick");
    }
}

TEST_F(SequenceTest, RunsAtOnceAndWaitsForTimeSequencesAndTweens) {
    const auto probe = MakeProbe("A");
    const RunningSequence running = probe->Run(Outer(probe, false));
    EXPECT_EQ(Noted("A begun"), 1);
    // Inner's 0.5 s end with frame 30 and the tween's with frame 60, so passing from one wait to
    // the next costs no extra frame.
    RunFrames(29);
    EXPECT_EQ(Noted("A inner"), 0);
    RunFrames(1);
    EXPECT_EQ(Noted("A inner"), 1);
    RunFrames(29);
    EXPECT_TRUE(running.IsRunning());
    RunFrames(1);
    EXPECT_EQ(Noted("A ended"), 1);
    EXPECT_FALSE(running.IsRunning());
}

TEST_F(SequenceTest, AnExceptionEndsTheWholeChainAndIsLogged) {
    const auto probe = MakeProbe("A");
    probe->Run(Outer(probe, true));
    RunSeconds(2);
    EXPECT_EQ(Noted("A ended"), 0);
    EXPECT_THAT(log.Errors(), testing::ElementsAre("Probe: inner failed"));
}

TEST_F(SequenceTest, CanBeEndedFromWithinAndFreesWhatItHeld) {
    for (const bool destroysOwner : {true, false}) {
        const auto probe = MakeProbe("A");
        const auto ticks = std::make_shared<int>(0);
        const RunningSequence running = probe->Run(Tick(probe, ticks));
        probe->onHook = [=](const std::string& hook) {
            // Called from Tick's own Note, so the sequence is ended while it is still executing.
            if (hook == "tick") destroysOwner ? probe->Object().DestroyNow() : running.Stop();
        };
        RunFrames(3);
        EXPECT_EQ(*ticks, 1);
        // Only the test's pointer is left, so the copy inside the coroutine has been freed. The
        // hook does not use ticks and therefore captures no copy.
        EXPECT_EQ(ticks.use_count(), 1);
    }
}

}  // namespace
