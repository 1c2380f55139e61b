#include "engine/physics/Contacts.h"
#include "support/ProbeTest.h"

using namespace Engine;

namespace {

class ContactsTest : public ProbeTest {
protected:
    static Ref<SceneObject> MakeBox(std::string name, Vec3 position, Vec3 size = Vec3{1}) {
        SceneObject& object = MakeProbe(std::move(name))->Object();
        object.SetPosition(position);
        object.Add<Collider>()->SetSize(size);
        return object;
    }
};

TEST_F(ContactsTest, EachContactBeginsAndEndsOnceOnBothSides) {
    const auto plank = MakeBox("Plank", {-4, 0, -4}, {0.2F, 1, 12});
    MakeBox("Post", {-1, 0, -1});
    MakeBox("SameCellsOneLapAway", {60, 0, -4});
    RunFrames(3);
    EXPECT_EQ(Noted("Plank touch"), 0);

    for (const float yaw : {44.0F, 45.0F, -45.0F}) {
        plank->SetEulerAngles({0, yaw, 0});
        RunFrames(3);
    }
    for (const char* entry : {"Plank touch", "Post touch", "Plank part", "Post part"}) {
        EXPECT_EQ(Noted(entry), 1) << entry;
    }
}

TEST_F(ContactsTest, TheOtherSideIsToldWhenAColliderGoes) {
    MakeBox("Wall", {0, 0, 0});
    const auto hidden = MakeBox("Hidden", {0.6F, 0, 0});
    const auto bomb = MakeBox("Bomb", {-0.6F, 0, 0});
    bomb->Get<Probe>()->onHook = [=](const std::string& hook) {
        if (hook == "touch") bomb->DestroyNow();
    };
    RunFrames(3);
    EXPECT_EQ(Noted("Wall touch"), 2);
    EXPECT_EQ(Noted("Wall part"), 1);
    hidden->SetActive(false);
    EXPECT_EQ(Noted("Wall part"), 2);
}

TEST_F(ContactsTest, ARayHitsTheNearestBox) {
    MakeBox("Far", {0, 0, 9});
    const auto nearest = MakeBox("Near", {0.4F, 0, 5});
    MakeBox("Behind", {0, 0, -2});
    const std::optional<RaycastHit> hit = Raycast({Vec3{0}, FORWARD});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, nearest->Get<Collider>());
    EXPECT_EQ(hit->distance, 4.5F);
    EXPECT_FALSE(Raycast({Vec3{0}, UP}));
}

}  // namespace
