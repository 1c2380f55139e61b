/*
 * Drives a camera rig with made-up fingers and wheel turns and checks where the main camera ends
 * up. Input goes to the dragger and the pinch scaler on the virtual camera, the confiner keeps the
 * view inside the shape, and the result is read from the camera tagged MainCamera. Since input and
 * movement take effect when a frame runs, a push is followed by at least one frame before anything
 * is checked. Two further tests cover a collider constraint and a cart on a track.
 */
#include <gmock/gmock.h>

#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "framework/camera/CameraComponents.h"
#include "framework/camera/CameraPinchScaler.h"
#include "framework/camera/FollowDollyChart.h"
#include "framework/camera/VCameraDragger.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

constexpr float CLOSE = 1e-3F;

/// A view of 10 by 20 units, 50 pixels each, in a shape of 40 by 40.
class CameraRigTest : public EngineTest {
protected:
    // An orthographic size of 10 is half the height, so 1000 pixels show 20 units. The shape
    // reaches 20 units from the centre each way, which leaves the eye 20 - 5 = 15 sideways and 20
    // - 10 = 10 up or down. The frame at the end lets the virtual camera take over the real one
    // before a test begins.
    CameraRigTest() {
        RegisterCameraComponents();
        Screen::SetSize(500, 1000);
        rig = Make(R"({"name": "Rig", "children": [
            {"name": "Eye", "tag": "MainCamera", "components": [{"type": "Camera"}]},
            {"name": "Bounds", "components": [{"type": "Shape2D", "settings": {"size": 40}}]},
            {"name": "Virtual", "position": [0, 0, -10], "components": [
                {"type": "VCameraDragger"},
                {"type": "CameraPinchScaler", "settings": {"ZoomSet": 10, "IsClamp": true, "ClampMin": 4, "ClampMax": 16}},
                {"type": "Confiner", "settings": {"shape": "../Bounds", "confinesScreenEdges": true}},
                {"type": "VirtualCamera", "settings": {"orthographic": true}}]}]})");
        RunFrames(1);
    }

    /// One frame each for down, move and up.
    static void Stroke(const std::vector<std::pair<Vec2, Vec2>>& fingers) {
        // All fingers are pushed before the frame runs, so a pinch starts with both fingers in the
        // same frame. The up event repeats the end point of the move and so adds no distance of
        // its own.
        for (const auto push : {Input::PushFingerDown, Input::PushFingerMove, Input::PushFingerUp}) {
            for (int id = 0; id < std::ssize(fingers); ++id) {
                push(id, push == Input::PushFingerDown ? fingers[id].first : fingers[id].second);
            }
            RunFrames(1);
        }
    }

    static Vec3 Eye() { return Camera::Main()->Object().Position(); }
    static float Zoom() { return Camera::Main()->OrthographicSize(); }

    Ref<SceneObject> rig;
};

TEST_F(CameraRigTest, TheSceneFollowsTheFingerUpToTheEdge) {
    // The finger goes 100 pixels left and 50 up, and at 50 pixels a unit the eye goes 2 right and
    // 1 down.
    Stroke({{{300, 500}, {200, 550}}});
    RunSeconds(1);
    EXPECT_NEAR(Eye().x, 2, CLOSE);
    EXPECT_NEAR(Eye().y, -1, CLOSE);

    // Each stroke is worth 480 / 50 = 9.6 units. From 2 the eye would get to 21.2 but stops at 15,
    // and 50 pixels back must then take it to 14 at once.
    Stroke({{{490, 500}, {10, 500}}});
    Stroke({{{490, 500}, {10, 500}}});
    EXPECT_NEAR(Eye().x, 15, CLOSE);
    Stroke({{{200, 500}, {250, 500}}});
    EXPECT_NEAR(Eye().x, 14, CLOSE) << "what was pushed beyond the edge must not be owed back";
}

TEST_F(CameraRigTest, InertiaCarriesADampedDragFurtherThanTheFingerWent) {
    VCameraDragger& dragger = *rig->Child<VCameraDragger>("Virtual");
    dragger.Damping = 5;
    dragger.Inertia = 0.5F;
    // The stroke asks for 2 units. With r still to go when the finger lifts, 2 - r is done and 2r
    // follows, giving 2 + r; at 60 frames a second r is about 1.69. Five seconds let the glide die
    // out.
    Stroke({{{300, 500}, {200, 500}}});
    EXPECT_LT(Eye().x, 1);
    RunSeconds(5);
    // Two frames of plain damping, and then the rest twice over.
    EXPECT_NEAR(Eye().x, 2 + 2 * std::exp(-5 * 2 * FRAME_SECONDS), 0.01F);
}

TEST_F(CameraRigTest, PinchAndWheelZoomWithinTheirLimits) {
    // The fingers go from 100 to 200 pixels apart, which halves the size from 10 to 5. The same
    // again would give 2.5, below ClampMin, so it stops at 4.
    Stroke({{{200, 500}, {150, 500}}, {{300, 500}, {350, 500}}});
    EXPECT_NEAR(Zoom(), 5, CLOSE);
    Stroke({{{200, 500}, {150, 500}}, {{300, 500}, {350, 500}}});
    EXPECT_NEAR(Zoom(), 4, CLOSE);

    // At size 4 a height of 16 just touches the edge, 20 - 4. Zooming out to 16 leaves room for 20
    // - 16 = 4, so the confiner must work with the new size, not that of the frame before.
    rig->Child("Virtual")->SetPosition({0, 16, -10});
    Input::PushWheel(-50);
    RunFrames(1);
    EXPECT_NEAR(Zoom(), 16, CLOSE);
    EXPECT_NEAR(Eye().y, 4, CLOSE) << "a wider view must be inside in the very frame";
}

TEST_F(CameraRigTest, AFingerThatStartsOnTheInterfaceMovesNothing) {
    Make(R"({"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}], "children": [
        {"name": "Bar", "components": [{"type": "RectTransform"}, {"type": "TouchArea"}]}]})");
    RunFrames(1);
    // Where the finger goes down decides for the whole stroke: it leaves for a far corner, yet the
    // eye must stay exactly where it was.
    Stroke({{{250, 500}, {50, 100}}});
    EXPECT_EQ(Eye(), Vec3(0, 0, -10));
}

TEST_F(CameraRigTest, AConstrainedObjectIsPulledIntoItsVolume) {
    const Ref<SceneObject> object =
        Make(R"({"name": "Box", "components": [{"type": "Collider", "settings": {"size": 4}}],
        "children": [{"name": "Held", "position": [1, 0, 9], "components": [{"type": "ColliderConstrain",
            "settings": {"Mode": "volume", "ConstrainCollider": "..", "IsIgnoreZ": true}}]}]})")
            ->Child("Held");
    RunFrames(1);
    // The box reaches 2 units each way, so z = 9 lies outside; IsIgnoreZ leaves it out of the
    // test, and x and y are inside.
    EXPECT_EQ(object->Position(), Vec3(1, 0, 9));
    object->SetPosition({5, 0, 9});
    RunFrames(1);
    // Once x is outside, the object goes to the nearest point of the box on all axes, so z drops
    // from 9 to 2 as well.
    EXPECT_EQ(object->Position(), Vec3(2, 0, 2));
}

TEST_F(CameraRigTest, ACartReportsEachMarkOnceARunAndWrapsAroundALoop) {
    const Ref<FollowDollyChart> cart = SceneObject::Create("Cart")->Add<FollowDollyChart>();
    cart->m_Path = SceneObject::Create("Track")->Add<DollyTrack>();
    const std::vector<Vec3> corners{{0, 0, 0}, {3, 0, 0}, {3, 4, 0}};
    cart->m_Path->SetWaypoints(corners, /*isLooped=*/false);
    cart->m_Speed = 7;
    cart->CustomPercentToReach = 0.5F;
    std::string marks;
    cart->OnEvent_ReachCustom.Connect({}, [&] { marks += 'c'; });
    cart->OnEvent_ReachEnd.Connect({}, [&] { marks += 'e'; });

    // The track is 3 + 4 = 7 long and takes one second at speed 7. The spare second shows that the
    // end is reported once, and 0.75 seconds of the next run pass the halfway mark but not the
    // end.
    RunSeconds(2);
    EXPECT_EQ(cart->Object().Position(), corners.back());
    cart->ResetAndStartFollow();
    RunSeconds(0.75);
    EXPECT_EQ(marks, "cec");

    cart->m_Path->SetWaypoints(corners, /*isLooped=*/true);
    // The loop adds a closing side of 5, making 12 in all. 17 wraps to 5: 3 along the first side
    // and 2 up the second.
    cart->SetPosAndChartPos(12 + 5);
    EXPECT_EQ(cart->Object().Position(), Vec3(3, 2, 0));
}

}  // namespace
