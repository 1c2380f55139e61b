/*
 * Checks how text is broken into lines, shrunk to its box, localised and searched for links. The
 * line breaking tests use TextLayout directly through Wrapped, without a scene, while the others
 * build a Text component and read back its state after changing its text, size or language.
 */
#include "engine/locale/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InterfaceTest.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/TextLayout.h"

using namespace Engine;

namespace {

using TextTest = InterfaceTest;

/// The lines of a text in a box this many ems wide, joined by bars.
std::string Wrapped(std::string text, float ems, Vec2 alignment = {0, 1}) {
    TextLayout layout;
    layout.Shape({text});
    // With a size of 1, the box width counts in ems. An equal minimum size forbids shrinking, so a
    // text that is too wide has to wrap.
    layout.Arrange({.box = {ems, 100}, .size = 1, .minSize = 1, .alignment = alignment});
    // Working from the last line back keeps the offsets of earlier lines valid while bars are
    // inserted. The layout must have at least one line, and each later line a glyph, or the count
    // and front() would go wrong.
    for (size_t line = layout.LineCount() - 1; line > 0; --line) {
        text.insert(layout.GlyphsOf(line).front().offset, "|");
    }
    return text;
}

TEST_F(TextTest, LinesBreakWhereEachLanguageAllows) {
    EXPECT_EQ(Wrapped("park the red car", 4.5F), "park the |red car");
    // A newline belongs to the line that it ends, so the empty line holds just its own.
    EXPECT_EQ(Wrapped("a\n\nb", 9), "a\n|\n|b");
    EXPECT_EQ(Wrapped("oh bravo !", 4.4F), "oh |bravo !");
    EXPECT_EQ(Wrapped("車を動かそう", 4.1F), "車を動か|そう");
    // Four characters would fit, but the full stop may not start a line, so す moves down with it.
    // In the next case the opening bracket may not end one.
    EXPECT_EQ(Wrapped("車を出す。次へ", 4.1F), "車を出|す。次へ");
    EXPECT_EQ(Wrapped("これは「車」", 4.1F), "これは|「車」");
    EXPECT_EQ(Wrapped("次のレベル", 4.1F), "次の|レベル");
    EXPECT_EQ(Wrapped("차를 움직이세요", 5.1F), "차를 |움직이세요");
    // A word wider than the box is split where it runs out of room, as there is no better place.
    EXPECT_EQ(Wrapped("mmmm", 2), "mm|mm");
}

TEST_F(TextTest, OnlyCentredLinesAreEvenedOut) {
    EXPECT_EQ(Wrapped("do you want to quit the game", 12), "do you want to quit the |game");
    // Filling the first line would leave "game" alone. Centred text breaks earlier, so that both
    // lines are of similar length.
    EXPECT_EQ(Wrapped("do you want to quit the game", 12, Vec2{0.5F}), "do you want to |quit the game");
}

TEST_F(TextTest, ShrinksRatherThanSplitAWordAndReportsWhatCannotFit) {
    const auto text =
        Show(R"({"rect": {"size": [200, 200]}, "+Text": {"text": "Einstellungen", "size": 40}})")->Get<Text>();
    EXPECT_THAT(text->FittedFontSize(), testing::AllOf(testing::Lt(32), testing::Gt(24)));
    EXPECT_FALSE(text->Overflows());

    text->SetText("Datenschutzeinstellungen");
    // Shrinking stops at 24, and a word still too wide is then reported as overflowing.
    EXPECT_FLOAT_EQ(text->FittedFontSize(), 24);
    EXPECT_TRUE(text->Overflows());
    text->GetRectTransform().SetSize({600, 60});
    EXPECT_EQ(text->FittedFontSize(), 40);
    text->GetRectTransform().SetSize({-5, 0});
    EXPECT_TRUE(text->Overflows());
}

TEST_F(TextTest, CountsOnlyCharactersThatNoFontHas) {
    const auto text = Show(R"({"+Text": {"text": "Ğçñß Привет\n日本語 한국어"}})")->Get<Text>();
    EXPECT_EQ(text->MissingGlyphs(), 0);
    // The \U escape takes exactly eight digits, so the b after it is a letter of its own. The two
    // missing glyphs are the escaped characters.
    text->SetText("a\U0001F697b\u0E01");
    EXPECT_EQ(text->MissingGlyphs(), 2);
}

TEST_F(TextTest, AKeyFollowsTheLanguageUntilATextIsSet) {
    const auto text = Show(R"({"+Text": {"key": "Quit-title"}})")->Get<Text>();
    ASSERT_TRUE(Localization::SelectLocale("en"));
    const std::string english = text->GetText();
    ASSERT_TRUE(Localization::SelectLocale("ja"));
    EXPECT_NE(text->GetText(), english);
    text->SetText("fixed");
    Localization::SelectLocale("en");
    EXPECT_EQ(text->GetText(), "fixed");
}

TEST_F(TextTest, FindsALinkOnlyInRichText) {
    const auto text = Show(R"({"rect": {"size": [700, 100]},
        "+Text": {"text": "1 < 2 <link=\"https://a.example/?q=1\">terms</link> and", "rich": true}})")
                          ->Get<Text>();
    const auto linkAt = [&](size_t offset) {
        // A point slightly to the right of the caret lies on the character that follows it, not on
        // the border between two.
        return text->LinkAt(LocalToScreenPoint(text->Object(), text->CaretAt(offset).Center() + Vec2{2, 0}));
    };
    // Offsets count the shown text, "1 < 2 terms and": 6 is the t of the link, 4 the digit 2 and
    // 12 the a of "and". The lone < does not open a tag.
    EXPECT_EQ(linkAt(6), "https://a.example/?q=1");
    EXPECT_EQ(linkAt(4), std::nullopt);
    EXPECT_EQ(linkAt(12), std::nullopt);
    text->SetRich(false);
    EXPECT_EQ(linkAt(6), std::nullopt);
}

}  // namespace
