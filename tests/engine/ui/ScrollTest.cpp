/*
 * Drives a scroll view and a recycling grid with fingers, the wheel and direct calls, and checks
 * offsets and cell places. Offset is 0 at the top and grows as the content moves up. The view
 * shows 400 of 4000 units, so it ends at 3600. Time has to be run after a release, because gliding
 * and springing back happen over the following frames.
 */
#include "engine/assets/Archive.h"
#include "engine/input/Input.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/InterfaceTest.h"
#include "engine/ui/RecyclingGrid.h"

using namespace Engine;

namespace {

class ScrollTest : public InterfaceTest {
protected:
    Ref<ScrollView> view = Show(R"({"rect": {"size": 400}, "+ScrollView": {"bar": "Track/Thumb"},
        "Content": {"rect": {"anchor": "stretch-top", "pivot": "top", "size": 4000}, "+Button": {}},
        "Track": {"rect": {"anchor": "stretch-right", "size": 10}, "Thumb": {"rect": {"anchor": "stretch"}}}})")
                               ->Get<ScrollView>();
};

TEST_F(ScrollTest, AFlickCancelsTheClickAndGlidesOnUntilTouched) {
    int clicks = 0;
    view->Child<Button>("Content")->OnClick().Connect({}, [&] { ++clicks; });
    Pull(CENTER, CENTER + Vec2{0, 150});
    EXPECT_NEAR(view->Offset(), 150, 0.1);
    Release(CENTER + Vec2{0, 150});
    RunSeconds(0.3);
    EXPECT_GT(view->Offset(), 220);
    // Content is itself a button under the finger, so the drag must have taken the press away from
    // it.
    EXPECT_EQ(clicks, 0);

    const float caught = view->Offset();
    Press(CENTER);
    RunSeconds(0.3);
    EXPECT_EQ(view->Offset(), caught);
}

TEST_F(ScrollTest, AnEndGivesWayAndSpringsBack) {
    Pull(CENTER, CENTER - Vec2{0, 200});
    // Past the end the content follows the finger only in part, so a pull of 200 moves it by less
    // than 150.
    EXPECT_THAT(view->Offset(), testing::AllOf(testing::Lt(-20), testing::Gt(-150)));
    Release(CENTER - Vec2{0, 200});
    RunSeconds(1.5);
    EXPECT_NEAR(view->Offset(), 0, 0.01);
}

TEST_F(ScrollTest, TheWheelStopsAtTheEndAndTheBarFollows) {
    // The hover puts the pointer over the view, so that the wheel has something to scroll.
    Input::PushHover(CENTER);
    Input::PushWheel(-100);
    RunSeconds(1);
    EXPECT_NEAR(view->Offset(), 3600, 0.01);
    // The thumb takes 400 / 4000 of the track, which is 40 pixels, and rests at the bottom.
    EXPECT_THAT(OnScreen(view->Child("Track/Thumb")), IsRect(570, 467, 10, 40));

    view->Content()->SetSize({400, 100});
    RunFrames(1);
    EXPECT_NEAR(view->Offset(), 0, 0.01);
    EXPECT_FALSE(view->Child("Track")->IsActive());
}

// Names each cell after its index, so that a test can find the cell for an item with Child.
class Numbers : public Component, public GridDataSource {
    int GetItemCount() const override { return 100; }
    void SetCell(SceneObject& cell, int index) override { cell.SetName(std::to_string(index)); }
};

using RecyclingGridTest = InterfaceTest;

TEST_F(RecyclingGridTest, KeepsOnlyVisibleCellsAndSurvivesTheirDestruction) {
    const auto grid = Show(R"({"rect": {"size": [600, 400]}, "+RecyclingGrid": {"spacing": [0, 30]}, "Content": {}})")
                          ->Get<RecyclingGrid>();
    const auto source = canvas->Add<Numbers>();
    const SceneObject& content = grid->Content()->Object();
    grid->SetPrototypeCell(
        std::make_shared<Template>(AssetSource{"cell", R"({"components": [{"type": "RectTransform"}]})"}));
    grid->Initialize(source.Get());
    // Rows are 130 apart, so a fourth row shows its first 10 pixels at the bottom of the 400. Four
    // rows of three columns make 12 cells.
    EXPECT_EQ(content.ChildCount(), 12);
    EXPECT_THAT(OnScreen(content.Child("3")), IsRect(125, 637, 100, 100));

    grid->ScrollTo(1e6);
    RunFrames(1);
    EXPECT_EQ(content.ChildCount(), 12);
    // The huge offset is limited to the end: item 99 stands alone in the last row, with its bottom
    // on the grid's lower edge.
    EXPECT_THAT(OnScreen(content.Child("99")), IsRect(125, 467, 100, 100));

    for (const Ref<SceneObject> cell : content.Children()) {
        cell->Destroy();
    }
    grid->SetColumns(2);
    RunFrames(3);
    // Cells destroyed from outside are not made again until Initialize is called.
    EXPECT_EQ(content.ChildCount(), 0);
    grid->Initialize(source.Get());
    EXPECT_THAT(OnScreen(content.Child("1")), IsRect(475, 767, 100, 100));
}

}  // namespace
