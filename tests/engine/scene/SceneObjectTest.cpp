/*
 * Follows scene objects through their life: hook order, references to destroyed objects, settings,
 * placement, drawing, signals and messages. Probes note their hooks in a journal, which the tests
 * take whole or count by entry, while the log shows what hooks threw and which settings were
 * wrong. Destroy waits for the frame and DestroyNow acts at once, so it matters where a test runs
 * its frames.
 */
#include "engine/assets/Properties.h"
#include "engine/core/Clock.h"
#include "engine/core/Signal.h"
#include "engine/scene/Scene.h"
#include "support/ProbeTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using SceneObjectTest = ProbeTest;

struct Tunable : Component {
    void Configure(const Properties& settings) override {
        settings.Read("offset", offset);
        settings.Read("partner", partner);
        settings.Bind("onPoke", onPoke);
    }

    Vec2 offset{0};
    Ref<Probe> partner;
    Signal<int> onPoke;
};

// Moves one unit for each second, so the distance expected of a frame is simply FRAME_SECONDS.
struct Driven : Component {
    void OnPhysicsStep() override {
        Object().SetLocalPosition(Object().LocalPosition() + FORWARD * Clock::DeltaTime());
    }
};

TEST_F(SceneObjectTest, HooksRunInOrderAndWaitForActivation) {
    const auto root = Make(R"({"name": "A", "components": [{"type": "Probe"}],
                               "children": [{"name": "B", "active": false, "components": [{"type": "Probe"}]}]})");
    EXPECT_THAT(TakeJournal(), ElementsAre("A create", "A enable"));
    RunFrames(1);
    EXPECT_THAT(TakeJournal(), ElementsAre("A start", "A update"));

    // B has had no hook while inactive, not even create.
    root->Child("B")->SetActive(true);
    root->Destroy();
    // Destroy only marks the tree. The reference holds until the frame has run its last updates,
    // and then both objects are disabled before either is destroyed.
    EXPECT_TRUE(root);
    RunFrames(1);
    EXPECT_FALSE(root);
    EXPECT_THAT(TakeJournal(), ElementsAre("B create", "B enable", "B start", "A update", "B update", "A disable",
                                           "B disable", "A destroy", "B destroy"));
}

TEST_F(SceneObjectTest, AReusedSlotDoesNotReviveAnOldReference) {
    const auto first = SceneObject::Create("First");
    first->DestroyNow();
    const auto second = SceneObject::Create("Second");
    // Equal indices show that the slot really was reused, so the index alone cannot be what tells
    // the dead reference from the living object.
    EXPECT_EQ(first.GetHandle().index, second.GetHandle().index);
    EXPECT_FALSE(first);
    EXPECT_THROW(first->Name(), DeadReference);
    EXPECT_THROW(SceneObject::Create("Orphan", first), DeadReference);
}

TEST_F(SceneObjectTest, AnyHookMayDestroyItsOwnTreeOrThrow) {
    for (const std::string fatalHook : {"start", "update", "disable", "destroy"}) {
        const auto root = SceneObject::Create("Root");
        const auto probe = MakeProbe("Child", root);
        probe->onHook = [=](const std::string& hook) {
            if (hook != fatalHook) return;
            // For start and update, the hook ends the tree during the first frame. For disable and
            // destroy, it runs inside the destruction begun below and starts another one from
            // there, yet the child must be destroyed only once.
            if (root) root->DestroyNow();
            throw std::runtime_error("thrown in " + hook);
        };
        RunFrames(1);
        if (probe) probe->Object().DestroyNow();
        RunFrames(1);
        EXPECT_FALSE(root) << fatalHook;
        EXPECT_EQ(Noted("Child destroy"), 1) << fatalHook;
        EXPECT_EQ(log.Count("thrown in " + fatalHook), 1);
        // Noted counts entries of the journal, so it has to be emptied before the next round.
        TakeJournal();
    }
}

TEST_F(SceneObjectTest, SettingsReachAcrossTheTreeAndSlipsAreNamed) {
    ComponentTypes::Register<Tunable>("Tunable");
    const auto root = Make(R"({"name": "A", "children": [
        {"name": "Good", "components": [{"type": "Tunable", "settings": {"offset": 3, "partner": "../Later",
                                         "onPoke": {"target": "../Later", "method": "Note"}}}]},
        {"name": "Bad", "source": "a.yaml:7", "components": [{"type": "Tunable", "settings": {"ofset": 1}}]},
        {"name": "Later", "components": [{"type": "Probe"}]}]})");

    const auto good = root->Child<Tunable>("Good");
    EXPECT_EQ(good->offset, Vec2(3, 3));
    good->onPoke.Emit(42);
    // Good comes before Later in the tree, so its paths can be resolved only once the siblings
    // exist.
    EXPECT_EQ(good->partner, root->Child<Probe>("Later"));
    EXPECT_EQ(Noted("Later 42"), 1);
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("a.yaml:7: ofset: 1: unknown setting")));
}

TEST_F(SceneObjectTest, PlacementFollowsTheParentAndCanBeKept) {
    const auto parent = SceneObject::Create("Parent");
    const auto child = SceneObject::Create("Child", parent);
    child->SetLocalPosition(FORWARD);
    EXPECT_EQ(child->Position(), FORWARD);
    parent->SetLocalEulerAngles({0, 90, 0});
    parent->SetLocalScale(2);
    // FORWARD is +z. A quarter turn about y makes it +x, and the parent's scale doubles it.
    EXPECT_LT(glm::distance(child->Position(), Vec3(2, 0, 0)), 1e-5);

    // Without a parent, local and world placement are the same, so the kept world placement can be
    // read from the local values.
    child->SetParent({}, SceneObject::Keep::WorldPlacement);
    EXPECT_LT(glm::distance(child->LocalPosition(), Vec3(2, 0, 0)), 1e-5);
    EXPECT_NEAR(child->LocalEulerAngles().y, 90, 1e-3);
    EXPECT_LT(glm::distance(ToEuler(FromEuler({20, 250, 300})), Vec3(20, 250, 300)), 1e-3);
}

TEST_F(SceneObjectTest, WhatPhysicsMovesIsDrawnAtAnEvenPace) {
    const auto car = SceneObject::Create("Car");
    const auto wheel = SceneObject::Create("Wheel", car);
    car->Add<Driven>();
    RunFrames(3);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = wheel->DrawnMatrix()[3].z;
        RunFrames(1);
        // The wheel does not move by itself: the even pace has to reach it through the car, which
        // moves only in physics steps.
        EXPECT_NEAR(wheel->DrawnMatrix()[3].z - before, FRAME_SECONDS, 1e-5);
    }
}

TEST_F(SceneObjectTest, ListenersGoWithTheirOwnerAndMayChangeTheSignal) {
    Signal<> signal;
    const auto owner = SceneObject::Create("Owner");
    std::string heard;
    signal.Connect({}, [&] {
        heard += 'a';
        signal.Connect({}, [&] { heard += 'c'; });
        if (owner) owner->DestroyNow();
    });
    signal.Connect(owner, [&] { heard += 'b'; });
    // In the first emission a is heard, the destroyed owner takes b away before its turn, and the
    // c connected meanwhile is not called yet. The second adds a and that c, but not the c
    // connected during it.
    signal.Emit();
    signal.Emit();
    EXPECT_EQ(heard, "aac");
}

TEST_F(SceneObjectTest, MessagesFindTheirObjectByNameInTheNextFrame) {
    MakeProbe("Mailbox", SceneObject::Create("House"));
    Scene::PostMessage("Mailbox", "Note", "letter");
    Scene::PostMessage("Nobody", "Note", "letter");
    EXPECT_EQ(Noted("Mailbox letter"), 0);
    RunFrames(1);
    EXPECT_EQ(Noted("Mailbox letter"), 1);
    EXPECT_EQ(log.Count("has no receiver"), 1);
}

}  // namespace
