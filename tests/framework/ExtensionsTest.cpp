/*
 * Tries out free helper functions for containers, names, numbers, the scene tree, buttons and
 * touches, each with its ordinary case and its fallback. Tests that need frames or scene objects
 * run on the framework fixture; the reload test at the end needs no engine. Some checks build on
 * the state left by the ones before them in the same test, so their order matters.
 */
#include <map>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "framework/FrameworkTest.h"
#include "framework/bases/DomainReloadManager.h"
#include "framework/extensions/ExtentionHelper.h"
#include "framework/extensions/TransformExtensions.h"
#include "framework/extensions/UiExtensions.h"
#include "framework/input/InputWrapper.h"

using namespace Engine;
using namespace Kestrane::Script::Utils::ExtentionHelper;
using testing::ElementsAre;

namespace {

using ExtensionsTest = FrameworkTest;

TEST_F(ExtensionsTest, LookupsFallBackAndAddOnlyOnce) {
    std::map<std::string, int> ages{{"ann", 30}};
    bool isFound = true;
    EXPECT_EQ(SafeGetValue(ages, "bob", isFound, -1), -1);
    EXPECT_FALSE(isFound);
    EXPECT_EQ(SafeGetValue(ages, "ann", -1), 30);
    // The fallback of the failed lookup above was not stored, or this would give -1. The second
    // factory goes unused because the key is there by now.
    EXPECT_EQ(GetOrAddValue(ages, "bob", [] { return 7; }), 7);
    EXPECT_EQ(GetOrAddValue(ages, "bob", [] { return 8; }), 7);
    int* age = nullptr;
    // False means that the key was not there and has been added; age then points into the map
    // itself, not to a copy.
    EXPECT_FALSE(GetOrAddDefault(ages, "cy", age));
    EXPECT_EQ(age, &ages.at("cy"));

    const std::vector numbers{4, 5};
    EXPECT_EQ(SafeGetAt(numbers, 1, -1), 5);
    EXPECT_EQ(SafeGetAt(numbers, 2, -1), -1);
    EXPECT_EQ(SafeGetAt(numbers, -1, -1), -1);
    // Of these calls this one alone reports the bad index, as its last argument asks for; the
    // SafeGetAt calls before it leave the log empty.
    EXPECT_FALSE(IsValidIndex(numbers, 2, true));
    EXPECT_THAT(log.Errors(), ElementsAre(testing::ContainsRegex(R"(index 2 out of bound of ary.* \(length : 2\))")));

    // A repeated key keeps its first place but takes the later value, so "z" stays at index 0 with
    // 3 and there are two entries.
    const OrderedDictionary<std::string, int> ordered{{"z", 1}, {"a", 2}, {"z", 3}};
    EXPECT_EQ(*GetValueByIndex(ordered, 0), 3);
    EXPECT_EQ(*GetValueByKey(ordered, "a"), 2);
    EXPECT_EQ(GetValueByIndex(ordered, 2), nullptr);
}

TEST_F(ExtensionsTest, NamesComeBackBareAndHalvesRoundToEven) {
    // The markers go wherever they stand, even inside the name, along with a trailing number and
    // white space.
    for (const char* name : {"Car", "Car(Clone)", "Car (Clone) 2", "Car (Instance) (Instance)", "C(Instance)ar\t"}) {
        EXPECT_EQ(FormatName(name), "Car") << name;
    }
    // These halves are exact in binary, so they are true ties: 37.5 goes up to 38 and 12.5 down to
    // 12.
    EXPECT_EQ(Round(2.5F, 0), 2);
    EXPECT_EQ(Round(0.375F, 2), 0.38F);
    EXPECT_EQ(Round(0.125F, 2), 0.12F);
}

TEST_F(ExtensionsTest, PathsRootsAndAxes) {
    using namespace Kestrane::Script::Utils::TransformExtensions;
    const auto root = SceneObject::Create("A");
    const auto leaf = SceneObject::Create("C", SceneObject::Create("B", root));
    EXPECT_EQ(GetHierarchyPath(leaf, ".", true), "A.B.C");
    EXPECT_EQ(GetHierarchyPath(leaf, ".", false), "A.B");
    EXPECT_EQ(GetRootTransform(*leaf, false), root);
    // With false the object itself does not count, so a root has no root.
    EXPECT_FALSE(GetRootTransform(*root, false));

    root->SetPosition({1, 2, 3});
    // The leaf starts at the root's (1, 2, 3). The first setter works in world space and gives y =
    // 10; the second is local, so z becomes 3 + 1 = 4.
    SetPositionY(*leaf, 10);
    SetLocalPositionAxis(*leaf, Kestrane::Script::Utils::EAxis::Z, 1);
    EXPECT_EQ(leaf->Position(), Vec3(1, 10, 4));
}

TEST_F(ExtensionsTest, ADisabledButtonComesBack) {
    const auto button = SceneObject::Create("Button")->Add<Button>();
    ButtonExtensions::DisableTouchForSeconds(*button, 1);
    RunSeconds(0.9);
    EXPECT_FALSE(button->IsInteractable());
    RunSeconds(0.2);
    EXPECT_TRUE(button->IsInteractable());
}

TEST_F(ExtensionsTest, WithoutATouchScreenTheMouseIsOneFinger) {
    Input::SetHasTouchScreen(false);
    // Runs one frame, then reads the phase, so each call moves the touch on by one frame.
    const auto nextPhase = [] {
        RunFrames(1);
        EXPECT_EQ(InputWrapper::Input::touchCount(), 1);
        return InputWrapper::Input::GetTouch(0).phase;
    };
    Input::PushFingerDown(0, {10, 10});
    EXPECT_EQ(nextPhase(), TouchPhase::Began);
    EXPECT_EQ(nextPhase(), TouchPhase::Stationary);
    Input::PushFingerMove(0, {14, 10});
    EXPECT_EQ(nextPhase(), TouchPhase::Moved);
    EXPECT_EQ(InputWrapper::Input::GetTouch(0).deltaPosition, Vec2(4, 0)) << "reading again must not use it up";
    // A lifted finger still counts as a touch in the frame that reports Ended, and is gone in the
    // next.
    Input::PushFingerUp(0, {14, 10});
    EXPECT_EQ(nextPhase(), TouchPhase::Ended);
    RunFrames(1);
    EXPECT_EQ(InputWrapper::Input::touchCount(), 0);
}

TEST(DomainReloadTest, TheSecondResetTearsDownAndThenSetsUp) {
    using Velum::Scripts::DomainReloadManager;
    // Static, so that the lambdas can reach it without a capture. The final text has each word
    // once, so the first reset ran neither callback.
    static std::string calls;
    DomainReloadManager::AddStaticInit([] { calls += "init "; });
    DomainReloadManager::AddStaticDestroy([] { calls += "destroy "; });
    DomainReloadManager::ResetStatic();
    EXPECT_EQ(calls, "");
    DomainReloadManager::ResetStatic();
    EXPECT_EQ(calls, "destroy init ");
}

}  // namespace
