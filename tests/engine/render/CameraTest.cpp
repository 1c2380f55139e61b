#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"

using namespace Engine;

using CameraTest = EngineTest;

TEST_F(CameraTest, PointsAgreeWithTheMatricesAndWithRays) {
    Screen::SetSize(540, 960);
    for (const std::string lens : {R"({"fieldOfView": 25, "lensShift": [-0.02, 0.05]})", R"({"orthographic": true})"}) {
        SCOPED_TRACE(lens);
        const auto camera = Make(R"({"name": "Eye", "position": [1, 60, -35], "rotation": [60, 0, 0],
                                     "components": [{"type": "Camera", "settings": )" +
                                 lens + "}]}")
                                ->Get<Camera>();
        const Vec3 point{2, 0, 3};
        const Vec3 screen = camera->WorldToScreenPoint(point);
        EXPECT_GT(screen.x, 270);
        EXPECT_GT(screen.y, 480);

        const Vec4 clip = camera->ProjectionMatrix() * camera->ViewMatrix() * Vec4{point, 1};
        EXPECT_LT(glm::distance((Vec2{clip} / clip.w * 0.5F + 0.5F) * Screen::Size(), Vec2{screen}), 0.01F);
        EXPECT_LT(glm::distance(camera->ScreenToWorldPoint(screen), point), 0.001F);
        const Ray ray = camera->ScreenPointToRay(screen);
        EXPECT_LT(glm::distance(ray.At(-ray.origin.y / ray.direction.y), point), 0.001F);
    }
}

TEST_F(CameraTest, LensShiftSlidesTheViewAndFocalLengthIsTheFieldOfView) {
    const Ref<Camera> camera = SceneObject::Create("Eye")->Add<Camera>();
    camera->SetLensShift({0, 0.05F});
    EXPECT_FLOAT_EQ(camera->WorldToViewportPoint({0, 0, 10}).y, 0.45F);
    EXPECT_LT(camera->WorldToViewportPoint({0, 0, -10}).z, 0);

    camera->SetFocalLength(12);
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 90);
    EXPECT_FLOAT_EQ(camera->FocalLength(), 12);
}

TEST_F(CameraTest, MainIsTheTaggedOneWhileItWorks) {
    const Ref<Camera> other = SceneObject::Create("Other")->Add<Camera>();
    const Ref<Camera> tagged = SceneObject::Create("Eye")->Add<Camera>();
    tagged->Object().SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), tagged);
    tagged->Object().DestroyNow();
    EXPECT_EQ(Camera::Main(), other);
    other->SetEnabled(false);
    EXPECT_FALSE(Camera::Main());
}
