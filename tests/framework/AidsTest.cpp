/*
 * Builds small scenes from JSON, lets frames or seconds pass and reads neighbouring components
 * back, to pin down a labelled number field, a canvas added on demand, camera and transform
 * syncing, countdowns, a frame rate label and editor markers. A helper is driven by its JSON
 * settings or its methods, and its effect is looked for in the Text, Image, Camera or Canvas it
 * works on. Two of the tests also demand that nothing was logged as an error.
 */
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/FrameworkTest.h"
#include "framework/tuning/LabelInput.h"
#include "framework/ui/Countdowns.h"
#include "framework/ui/SetSingleCanvas.h"

using namespace Engine;
using Kestrane::Editor::UI::Utils::SetSingleCanvas;

namespace {

using AidsTest = FrameworkTest;

TEST_F(AidsTest, ALabelInputTakesNumbersWithOrWithoutItsPrefix) {
    const auto object = Make(R"({"name": "Zoom", "components": [{"type": "LabelInput"}], "children": [
        {"name": "label", "components": [{"type": "Text", "settings": {"text": "Zoom:"}}]},
        {"name": "input", "components": [{"type": "InputField"}], "children": [
            {"name": "Text", "components": [{"type": "Text"}]},
            {"name": "Placeholder", "components": [{"type": "Text"}]}]}]})");
    std::vector<float> edits;
    object->Require<LabelInput>()->OnEvent_ValidEndEdit.Connect({}, [&](float value) { edits.push_back(value); });
    const auto field = object->Child<InputField>("input");
    EXPECT_EQ(field->GetText(), "Zoom:");

    // The entries run in order on one field, so each starts from what the last one left. "4x" is
    // not a number: the field goes back to the last good text, "Zoom:-3.00", and no event adds to
    // edits.
    for (const auto& [typed, shown] :
         {std::pair{"Zoom:2.5", "Zoom:2.50"}, {" -3 ", "Zoom:-3.00"}, {"4x", "Zoom:-3.00"}}) {
        field->OnEndEdit().Emit(typed);
        EXPECT_EQ(field->GetText(), shown);
    }
    EXPECT_THAT(edits, testing::ElementsAre(2.5F, -3));
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(AidsTest, ASingleCanvasComesAndGoesEvenWithinAFrame) {
    const auto root = Make(R"({"name": "Root", "components": [{"type": "Canvas", "settings": {"sortingOrder": 3}}],
        "children": [{"name": "House", "components": [{"type": "SetSingleCanvas", "settings": {"IsSingleCanvas": false}}]}]})");
    const auto house = root->Child<SetSingleCanvas>("House");
    RunFrames(1);
    EXPECT_FALSE(house->Get<Canvas>());

    // No frame runs between these calls, so a removal that took effect late would spoil the add
    // after it. The last add finds a canvas already there and must not make a second one.
    house->AddSingleCanvas();
    house->RemoveSingleCanvas();
    house->AddSingleCanvas();
    house->AddSingleCanvas();
    RunFrames(1);
    ASSERT_EQ(house->Object().GetAllInChildren<Canvas>().size(), 1);
    EXPECT_TRUE(house->CanvasIns()->OverridesSorting());
    // House sets no order of its own; the 3 comes from the canvas on Root.
    EXPECT_EQ(house->CanvasIns()->SortingOrder(), 3);

    // Both components must be gone at once, as no frame runs before the checks.
    house->RemoveSingleCanvas();
    EXPECT_FALSE(house->Get<Canvas>());
    EXPECT_FALSE(house->Get<GraphicRaycaster>());
}

TEST_F(AidsTest, SyncingCopiesOnlyWhatIsAskedAndOnlyBetweenLikeCameras) {
    const auto rig = Make(R"({"name": "Rig", "children": [
        {"name": "Lead", "position": [1, 2, 3], "scale": 2, "components": [{"type": "Camera", "settings": {"fieldOfView": 20}}]},
        {"name": "Like", "components": [{"type": "Camera"}, {"type": "SyncCameraViewSize", "settings": {"SyncFrom": "../Lead"}},
            {"type": "SyncTransform", "settings": {"SyncFrom": "../Lead", "SyncUpdateMethod": "LateUpdate"}}]},
        {"name": "Unlike", "components": [{"type": "Camera", "settings": {"orthographic": true}},
            {"type": "SyncCameraViewSize", "settings": {"SyncFrom": "../Lead"}}]}]})");
    RunFrames(1);
    EXPECT_EQ(rig->Child<Camera>("Like")->FieldOfView(), 20);
    // Unlike is orthographic and Lead is not, so it keeps its 60 instead of taking over 20.
    EXPECT_EQ(rig->Child<Camera>("Unlike")->FieldOfView(), 60);
    EXPECT_EQ(rig->Child("Like")->Position(), Vec3(1, 2, 3));
    // Lead has a scale of 2, but with just a source and an update method in its settings
    // SyncTransform copies the position and leaves the scale alone.
    EXPECT_EQ(rig->Child("Like")->LocalScale(), Vec3(1));

    // Both kinds of sync component now refer to an object that is gone, and must put up with that
    // in the frames that follow without logging an error.
    rig->Child("Lead")->Destroy();
    RunFrames(2);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(AidsTest, CountdownsRunToZeroAndStop) {
    const auto bar = Make(R"({"name": "Bar", "components": [
        {"type": "Image"}, {"type": "ProgressCountdown", "settings": {"FullTime": 10}}]})");
    const auto label = Make(R"({"name": "Label", "components": [{"type": "Text"}, {"type": "TextCountdown"}]})");
    // 15 seconds left of a FullTime of 10 would give a fill of 1 - 15 / 10 = -0.5, which is held
    // at 0.
    bar->Require<ProgressCountdown>()->Init(15, false);
    EXPECT_EQ(bar->Require<Image>()->FillAmount(), 0);

    // After one second 2.5 are left: the fill is 1 - 2.5 / 10 = 0.75, and the text drops the
    // fraction to show 00:02. Four more seconds overrun the 3.5, and both must rest at their end
    // values.
    bar->Require<ProgressCountdown>()->Init(3.5F, true);
    label->Require<TextCountdown>()->Init(3.5F, true);
    RunSeconds(1);
    EXPECT_NEAR(bar->Require<Image>()->FillAmount(), 0.75, 0.001);
    EXPECT_EQ(label->Require<Text>()->GetText(), "00:02");
    RunSeconds(4);
    EXPECT_EQ(bar->Require<Image>()->FillAmount(), 1);
    EXPECT_EQ(label->Require<Text>()->GetText(), "00:00");
}

TEST_F(AidsTest, TheFrameRateShowsFromTheSecondMeasurementAndMarkersHide) {
    const auto label = Make(R"({"name": "Fps", "components": [{"type": "Text"}, {"type": "ShowFps"}]})");
    const auto marker =
        Make(R"({"name": "Mark", "components": [{"type": "SceneObjectInEditor"}, {"type": "SpriteRenderer"}]})");
    RunSeconds(0.5);
    EXPECT_EQ(label->Require<Text>()->GetText(), "");
    RunSeconds(2);
    EXPECT_EQ(label->Require<Text>()->GetText(), "FPS : 60.00");
    EXPECT_FALSE(marker->Require<SpriteRenderer>()->IsRunning());
}

}  // namespace
