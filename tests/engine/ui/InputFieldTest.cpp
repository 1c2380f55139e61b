/*
 * Feeds typed text, editing keys and input method compositions to an input field and checks its
 * text, its display and when it reports the end of editing. Open builds the field, records what it
 * reports in ended and taps it to give it focus, so it has to come before Type. Type queues its
 * events together and runs one frame, so they are handled in order within that frame.
 */
#include "engine/input/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/InterfaceTest.h"
#include "engine/ui/Text.h"

using namespace Engine;

namespace {

using enum TextEvent::Kind;

class InputFieldTest : public InterfaceTest {
protected:
    void Open(const std::string& settings) {
        field = Show(R"({"rect": {"size": [300, 100]}, "+InputField": )" + settings + R"(, "Placeholder": {},
            "Text": {"rect": {"anchor": "stretch"}, "+Text": {"align": "top-left"}}})")
                    ->Get<InputField>();
        field->OnEndEdit().Connect({}, [this](const std::string& text) { ended.push_back(text); });
        Tap(CENTER);
    }

    static void Type(std::initializer_list<TextEvent> events) {
        for (const TextEvent& event : events) {
            Input::PushText(event);
        }
        RunFrames(1);
    }

    Ref<InputField> field;
    std::vector<std::string> ended;
};

TEST_F(InputFieldTest, EditsWholeCharactersWithinItsLimit) {
    Open(R"({"characterLimit": 5})");
    // The invalid byte is dropped and the line break becomes one space. That leaves é, 日, a space,
    // 本 and 語, which fill the limit of five characters, so the Korean is cut off.
    Type({{Insert, "é日\xFF\r\n本語한국"}});
    EXPECT_EQ(field->GetText(), "é日 本語");
    EXPECT_FALSE(field->Child("Placeholder")->IsActive());

    // Left and Backspace remove 本, Home makes the next Backspace harmless, and Delete removes é.
    // Three characters remain, so only x and y fit after 日. Enter ends the editing, so "late" is
    // ignored.
    Type({{Left}, {Backspace}, {Home}, {Backspace}, {Delete}, {Right}, {Insert, "xyz"}, {Enter}, {Insert, "late"}});
    EXPECT_THAT(ended, testing::ElementsAre("日xy 語"));
    EXPECT_FALSE(Input::IsTakingText());
}

TEST_F(InputFieldTest, ACompositionIsShownButCountsOnlyOnceCommitted) {
    Open(R"({"text": "a"})");
    Type({{Compose, "にほ"}, {Backspace}});
    EXPECT_EQ(field->GetText(), "a");
    EXPECT_EQ(field->Child<Text>("Text")->GetText(), "aにほ");

    // The inserted text replaces the open composition, and the tap outside the field commits the
    // second one before the end is reported.
    Type({{Insert, "日本"}, {Compose, "ご"}});
    Tap(Vec2{5, 5});
    EXPECT_THAT(ended, testing::ElementsAre("a日本ご"));
}

TEST_F(InputFieldTest, ManyLinesScrollToKeepTheCaretInSight) {
    Open(R"({"multiLine": true})");
    // Up moves from behind the 5 to behind the 4, which is where the exclamation mark goes.
    Type({{Insert, "1\n2\n3\n4"}, {Enter}, {Insert, "5"}, {Up}, {Insert, "!"}});
    EXPECT_EQ(field->GetText(), "1\n2\n3\n4!\n5");
    EXPECT_TRUE(OnScreen(field->Object()).Contains(OnScreen(field->Child("Text/Caret")).Center()));

    field->Object().Destroy();
    RunFrames(1);
    EXPECT_FALSE(Input::IsTakingText());
    // Destroying a focused field stops text input without reporting an end of editing.
    EXPECT_THAT(ended, testing::IsEmpty());
}

}  // namespace
