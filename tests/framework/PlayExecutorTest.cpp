/*
 * Checks the timing of play executors by writing their events into a text, the story, and
 * comparing it with an expected timeline. Watch creates an executor from JSON settings and
 * attaches listeners, Pass advances the engine in small steps, and the test may pause, reset or
 * stop the executor in between. The other tests cover executors stepped by the global updater
 * instead of their component, and a fade that is started by a play event.
 */
#include <cmath>

#include <fmt/core.h>

#include "engine/core/Clock.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Runtime.h"
#include "framework/FrameworkTest.h"
#include "framework/play/FadeTweenAnimation.h"
#include "framework/play/MonoPlayExecutor.h"
#include "framework/play/PlayExecutorGlobalUpdater.h"

using namespace Engine;

namespace {

class PlayExecutorTest : public FrameworkTest {
protected:
    /// Notes each event with the tenth of a second in which it came.
    PlayExecutor& Watch(std::string_view settings) {
        // The settings are JSON members without their outer braces, which this format string adds.
        // The executor belongs to the new scene object, so the reference given back lasts as long
        // as that object.
        const auto object = Make(fmt::format(
            R"({{"name": "Timer", "components": [{{"type": "MonoPlayExecutor", "settings": {{"Executor": {{{}}}}}}}]}})",
            settings));
        PlayExecutor& executor = object->Require<MonoPlayExecutor>()->Executor;
        // A maker of listeners: each keeps its own event name and the time at which Watch was
        // called, so the story counts from there.
        const auto note = [this, start = Clock::Time()](const char* event) {
            return [=, this] { story += fmt::format("{}@{:.1f} ", event, Clock::Time() - start); };
        };
        executor.Handler_DoPlay->Connect({}, note("play"));
        executor.OnEvent_PlayOnceComplete->Connect({}, note("end"));
        executor.OnEvent_PlayAllComplete->Connect({}, note("all"));
        executor.OnEvent_Reset.Connect({}, note("reset"));
        // A test may call Watch more than once, and each story has to start afresh.
        story.clear();
        return executor;
    }

    /// In steps fine enough that the frames' rounding does not show in the story.
    static void Pass(double seconds) {
        constexpr double STEP = 0.002;
        // Rounding keeps a quotient that falls just short of a whole number from losing a step; 3
        // seconds are 1500 steps.
        for (long step = std::lround(seconds / STEP); step > 0; --step) {
            Runtime::Step(STEP);
        }
    }

    std::string story;
};

TEST_F(PlayExecutorTest, SettingsGiveTheTimeline) {
    // PlaySpeed divides delays, play and interval alike: (0.2 + 0.2) / 2 = 0.2, then 1 / 2 = 0.5
    // to the end at 0.7, then 0.6 / 2 = 0.3 to the next play at 1.0. In the third case the random
    // interval replaces the 9, and equal bounds make it predictable. Without a duration, as in the
    // last case, a play does not end by itself.
    const std::pair<const char*, const char*> cases[] = {
        {R"("DurationPlayOnce": 1, "LoopCount": 0)", "play@0.0 end@1.0 all@1.0 "},
        {R"("DurationPlayOnce": 1, "LoopCount": 2, "LoopInterval": 0.6, "FirstPlayDelayTime": 0.2,
            "ExFirstPlayDelayTime": 0.2, "PlaySpeed": 2)",
         "play@0.2 end@0.7 play@1.0 end@1.5 all@1.5 "},
        {R"("DurationPlayOnce": 1, "LoopCount": -1, "LoopInterval": 9,
            "LoopIntervalRandom": {"IsEnable": true, "MinInclusive": 0.2, "MaxInclusive": 0.2})",
         "play@0.0 end@1.0 play@1.2 end@2.2 play@2.4 "},
        {R"("PlaySpeed": 2)", "play@0.0 "},
    };
    for (const auto& [settings, expected] : cases) {
        PlayExecutor& executor = Watch(settings);
        Pass(3);
        EXPECT_EQ(story, expected) << settings;
        // The object stays in the scene, and an endless loop would go on writing into the story of
        // the next case.
        executor.SetForceDisable(true);
    }
}

TEST_F(PlayExecutorTest, APlayWithoutDurationIsEndedFromOutsideAndResetsOnce) {
    PlayExecutor& executor = Watch("");
    Pass(1);
    EXPECT_TRUE(std::isnan(executor.PlayOnceProgressPercent()));
    executor.SetPlayCompleteOnce();
    EXPECT_TRUE(executor.IsComplete());
    // The second reset finds nothing to undo and raises no event. No time passes after
    // StartProcess, so its play event must come from within the call.
    executor.Reset();
    executor.Reset();
    executor.StartProcess(false);
    EXPECT_EQ(story, "play@0.0 end@1.0 all@1.0 reset@1.0 play@1.0 ");
}

TEST_F(PlayExecutorTest, APauseLengthensAPlayButNotAnInterval) {
    PlayExecutor& executor = Watch(R"("DurationPlayOnce": 1, "LoopCount": 2, "LoopInterval": 2)");
    // The first pause falls into the play, which ends at 1 + 3 = 4.0. The second, from 4.5 to 5.5,
    // falls into the interval, which still runs out at 4 + 2 = 6.0.
    for (const auto& [running, paused] : {std::pair{0.5, 3.0}, {1.0, 1.0}}) {
        Pass(running);
        executor.DoPause();
        Pass(paused);
        executor.DoResume();
    }
    Pass(2);
    EXPECT_EQ(story, "play@0.0 end@4.0 play@6.0 end@7.0 all@7.0 ");
}

TEST_F(PlayExecutorTest, ProgressCoversThePlayTheCycleAndTheProcess) {
    PlayExecutor& executor =
        Watch(R"("DurationPlayOnce": 2, "LoopCount": 2, "LoopInterval": 2, "FirstPlayDelayTime": 2)");
    // The delay lasts until 2, the first play until 4, the interval until 6 and the second play
    // until 8. At 7 that play is 1/2 done, interval and play together (2 + 1) / 4, and the whole
    // process 7 / 8.
    Pass(7);
    EXPECT_NEAR(executor.PlayOnceProgressPercent(), 0.5, 0.01);
    EXPECT_NEAR(executor.ProcessOnePlayProgressPercent(), 0.75, 0.01);
    EXPECT_NEAR(executor.ProcessProgressPercent(), 0.875, 0.01);
    executor.LoopCount = PlayExecutor::Tag_LoopForever;
    Pass(0.1);
    // A process without an end has no share done; negative infinity marks that.
    EXPECT_EQ(executor.ProcessProgressPercent(), -INFINITY);
}

TEST_F(PlayExecutorTest, AGlobalExecutorNeedsTheUpdater) {
    Watch(R"("IsGlobalUpdate": true)");
    Pass(1);
    EXPECT_EQ(story, "");
    Watch(R"("IsGlobalUpdate": true)");
    // The updater arrives before the second executor has had a frame. The first has already run
    // without one and stays silent, or the story would also hold its play.
    SceneObject::Create("Updater")->Add<PlayExecutorGlobalUpdater>();
    Pass(1);
    EXPECT_EQ(story, "play@0.0 ");
}

TEST_F(PlayExecutorTest, TheUpdaterStepsTheNewestFirstAndSurvivesRemovals) {
    SceneObject::Create("Updater")->Add<PlayExecutorGlobalUpdater>();
    std::array<std::optional<PlayExecutor>, 4> executors;
    for (size_t index = 0; index < executors.size(); ++index) {
        // Built in place and not moved afterwards, so the addresses stay the same while the
        // updater steps them.
        PlayExecutor& executor = executors[index].emplace();
        executor.Handler_DoPlay->Connect({}, [this, index] { story += std::to_string(index); });
        executor.SetIsGlobalUpdate(true, true);
        executor.StartProcess(false);
    }
    // Runs after the listener that writes the 2. In the middle of the updater's round it takes out
    // the current executor and destroys the next one due, yet 0 must still get its turn, and just
    // once over two frames.
    executors[2]->Handler_DoPlay->Connect({}, [&] {
        executors[2]->SetIsGlobalUpdate(false, true);
        executors[1].reset();
    });
    RunFrames(2);
    EXPECT_EQ(story, "320");
}

TEST_F(PlayExecutorTest, APlayStartsTheFadeBoundToItAndTheFadeCanBePlayedAgain) {
    const auto object = Make(R"({"name": "Glow", "components": [
        {"type": "SpriteRenderer", "settings": {"color": "#FFFFFFCC"}},
        {"type": "FadeTweenAnimation", "settings": {"AnmType": "Fade", "ETargetTypeIns": "SpriteRenderer", "Duration": 1}},
        {"type": "MonoPlayExecutor",
         "settings": {"Executor": {"FirstPlayDelayTime": 1, "Handler_DoPlay": [{"method": "StartTween"}]}}}]})");
    // The CC in the colour is 204 / 255 = 0.8. The fade waits for the play at one second and is
    // over at two.
    const auto alpha = [object] { return object->Require<SpriteRenderer>()->GetColor().a; };
    RunSeconds(0.9);
    EXPECT_FLOAT_EQ(alpha(), 0.8F);
    RunSeconds(1.3);
    EXPECT_EQ(alpha(), 0);

    object->Require<FadeTweenAnimation>()->ResetToOrgValue();
    EXPECT_FLOAT_EQ(alpha(), 0.8F);
    object->Require<FadeTweenAnimation>()->StartTween();
    RunSeconds(0.5);
    // Halfway through, three quarters of the 0.8 are gone, where a linear fade would leave 0.4:
    // the tween starts fast and slows down.
    EXPECT_NEAR(alpha(), 0.2, 0.02);
}

TEST_F(PlayExecutorTest, AListenerCanStopItInMidStep) {
    using Event = PlayExecutor::Event;
    const std::pair<Event* (*)(PlayExecutor&), const char*> cases[] = {
        {[](PlayExecutor& it) { return it.Handler_DoPlay.get(); }, "play@0.0 reset@0.0 "},
        {[](PlayExecutor& it) { return &it.Handler_DoPlayExecuteUpdate; }, "play@0.0 reset@0.0 "},
        {[](PlayExecutor& it) { return it.OnEvent_PlayOnceComplete.get(); }, "play@0.0 end@1.0 reset@1.0 "},
    };
    for (const auto& [eventOf, expected] : cases) {
        PlayExecutor& executor = Watch(R"("DurationPlayOnce": 1, "LoopCount": 2)");
        // This listener is attached after the one that writes the story, so the event is noted
        // before the reset it causes. After the stop nothing may follow: no "all" and no second
        // play, though the loop count is 2.
        eventOf(executor)->Connect({}, [&executor] { executor.StopProcess(); });
        Pass(3);
        EXPECT_EQ(story, expected);
    }
}

}  // namespace
