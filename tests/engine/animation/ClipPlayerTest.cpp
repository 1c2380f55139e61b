/*
 * Plays two small clips on a gate built from JSON, and checks the arm they move and the events its
 * Probe notes. One test starts a clip by name and the other goes through the trigger Go, whose
 * states choose the clip.
 */
#include "engine/animation/Animator.h"
#include "support/ProbeTest.h"
#include "support/ShippedArchives.h"

using namespace Engine;

namespace {

class ClipPlayerTest : public ProbeTest {
protected:
    ClipPlayerTest() {
        // The clips are added before the gate that names them is made.
        _shipped.Add("common", {{"gate/open.clip", R"({"tracks": {"Arm": {"position": [[0, 0], [1, [0, 2], "linear"]],
                                                                         "active": [[0, true], [0.75, false]]}},
                                                      "events": [{"time": 1, "method": "Note", "arg": "opened"}]})"},
                                {"blink.clip", R"({"loop": true, "length": 0.5,
                                                   "events": [{"time": 0, "method": "Note", "arg": "blinked"}]})"}});
        // Both states answer Go. When Kind is 1 both fit and the earlier one is taken, so the
        // state with the condition has to stand first.
        _gate = Make(R"({"name": "Gate", "children": [{"name": "Arm"}], "components": [{"type": "Probe"},
            {"type": "Animator", "settings": {"clips": ["gate/open", "blink"], "states": [
                {"trigger": "Go", "when": {"Kind": 1}, "clip": "blink"}, {"trigger": "Go", "clip": "gate/open"}]}}]})")
                    ->Get<Animator>();
    }

    ShippedArchives _shipped;
    Ref<Animator> _gate;
};

TEST_F(ClipPlayerTest, AClipMovesItsTargetsAndItsLastEventMayStartAnother) {
    _gate->Get<Probe>()->onHook = [this](const std::string& hook) {
        // Starts a clip from within an event of the clip that is just ending.
        if (hook == "opened") _gate->Play("blink");
    };
    const auto arm = _gate->Child("Arm");
    _gate->Play("open");
    RunSeconds(0.5);
    EXPECT_NEAR(arm->LocalPosition().y, 1, 1e-4);
    EXPECT_TRUE(arm->IsActive());
    // This makes 2.25 seconds. The blink starts at 1 and notes at 1, 1.5 and 2, which is three
    // times, and the arm keeps its last pose.
    RunSeconds(1.75);
    EXPECT_EQ(arm->LocalPosition().y, 2);
    EXPECT_FALSE(arm->IsActive());
    EXPECT_EQ(Noted("Gate opened"), 1);
    EXPECT_EQ(Noted("Gate blinked"), 3);
}

TEST_F(ClipPlayerTest, ATriggerSeesIntegersSetAfterIt) {
    _gate->SetTrigger(Animator::ParameterId("Go"));
    RunFrames(1);
    EXPECT_TRUE(_gate->IsPlaying("open"));
    _gate->SetTrigger(Animator::ParameterId("Go"));
    // Set after the trigger but before the frame, and it still decides the state.
    _gate->SetInteger(Animator::ParameterId("Kind"), 1);
    RunFrames(1);
    EXPECT_TRUE(_gate->IsPlaying("blink"));
}

}  // namespace
