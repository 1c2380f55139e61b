/*
 * Builds skeletons from JSON and checks a child bone's pose at a given time, and that impossible
 * parents throw on construction.
 */
#include <gtest/gtest.h>

#include "engine/animation/Skeleton.h"

using namespace Engine;

namespace {

TEST(SkeletonTest, BonesFollowTheirParentsThroughTheLoop) {
    // The hand is listed before its parent. Time 3.5 wraps to 0.5, where the arm has turned 90
    // degrees, so the hand's (10, 0) doubles and turns to (0, 20), and the arm's (0, 5) makes it
    // (0, 25).
    const Skeleton skeleton({"wave", R"({"loop": true, "bones": {
        "hand": {"parent": "arm", "at": [10, 0], "alpha": 0.5},
        "arm": {"at": [0, 5], "scale": 2, "alpha": 0.5, "keys": {"angle": [[0, 0], [1, 180, "linear"]]}}}})"});
    const Skeleton::Pose hand = skeleton.PoseOf(skeleton.Bones().front(), 3.5F);
    EXPECT_LT(glm::distance(hand.origin, Vec2(0, 25)), 1e-4);
    EXPECT_EQ(hand.alpha, 0.25F);
}

TEST(SkeletonTest, BrokenFamiliesAreRefused) {
    for (const char* bones : {R"({"a": {"parent": "b"}, "b": {"parent": "a"}})", R"({"a": {"parent": "nobody"}})"}) {
        EXPECT_THROW(Skeleton({"bad", std::string(R"({"bones": )") + bones + "}"}), std::runtime_error) << bones;
    }
}

}  // namespace
