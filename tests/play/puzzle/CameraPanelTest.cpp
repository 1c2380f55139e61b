/*
 * Works the controls of the debug panel for the camera, and checks that the angle, the field of
 * view and the focal length follow. The panel needs the debug setting before the launch.
 */
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/InputField.h"
#include "play/support/Scenario.h"

namespace {

using CameraPanelTest = Scenario;

TEST_F(CameraPanelTest, ItsControlsReachTheCamera) {
    SetPreferences({{"puzzleIdx", 3}});
    SetSettings({{"debug_tools", true}});
    LaunchHere();
    Script({"ready", "tap CameraSettingBtn"});
    EXPECT_EQ(TextOf("CameraSettingBtn"), "Hide camera setting");
    const Engine::Camera& camera = *Engine::Camera::Main();

    Do("tap UpBtn");
    EXPECT_NEAR(camera.Object().EulerAngles().x, 67.1F, 1e-3F);
    // One step up gave 67.1 degrees. Two steps of 1.1 down from there give 64.9.
    Script({"tap DownBtn", "tap DownBtn"});
    EXPECT_NEAR(camera.Object().EulerAngles().x, 64.9F, 1e-3F);
    // Tilting moves the camera as well, at a constant distance from the origin.
    EXPECT_NEAR(glm::length(camera.Object().Position()), 80, 1e-2F);

    // A tap lands near the middle of the slider, so the value is only roughly known.
    Do("tap FovSlider");
    EXPECT_NEAR(camera.FieldOfView(), 47.5F, 1);
    Do("tap FociSlider");
    EXPECT_NEAR(camera.FocalLength(), 143.5F, 3);

    // The two values are tied by a film height of 24: 24 / (2 * tan(45°)) = 12. The other way
    // round, 2 * atan(24 / 48) is 53.13 degrees.
    Engine::Scene::Find("FovInput")->Require<Engine::InputField>()->OnEndEdit().Emit("90");
    EXPECT_EQ(TextOf("FociInput"), "Foci : 12.00 (input float)");
    Engine::Scene::Find("FociInput")->Require<Engine::InputField>()->OnEndEdit().Emit("24");
    EXPECT_EQ(TextOf("FovInput"), "Fov : 53.13 (input float)");
}

}  // namespace
