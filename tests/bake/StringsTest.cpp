/*
 * Writes string files into a test project, bakes it, and checks either the entries of the baked
 * archive or the exact list of faults. Line builds each text, so a test varies the key and the
 * Korean while the other nine languages stay the same.
 */
#include "BakeFixture.h"

namespace {

using Strings = BakeFixture;

/// A line of a string file that leaves the Korean text to the caller.
std::string Line(const std::string& key, const std::string& korean) {
    // The anchor t on the English text is reused by every language written as *t. An empty Korean
    // text leaves out the key 'ko' altogether instead of giving it an empty value.
    return key +
           R"(: {en: &t "{0} of {1}", fr: "{1}\né {0}", de: *t, ja: "{0}面{1}", pt: *t, ru: "{0} из {1}", es: *t, nl: *t, it: *t)" +
           (korean.empty() ? "" : ", ko: \"" + korean + "\"") + "}\n";
}

TEST_F(Strings, AllFilesMakeOneTableForEachLanguage) {
    Write("resources/b.strings.yaml", Line("B", "{0} 중 {1}"));
    BakeCleanly();
    // The second bake follows a first one in the same project, so the table must gain C without
    // losing B.
    Write("resources/more/c.strings.yaml", Line("C", "{1}{0}"));
    BakeCleanly();
    EXPECT_EQ(JsonOf("resources", "Language/ko"), (nlohmann::json{{"B", "{0} 중 {1}"}, {"C", "{1}{0}"}}));
    // Nine languages come from Line and Korean makes ten, however many string files there are.
    EXPECT_THAT(EntryNames("resources"), testing::Contains(testing::StartsWith("Language/")).Times(10));
    EXPECT_FALSE(EntryOf("resources", "Fonts/Japanese").compress);
}

TEST_F(Strings, RefuseWhatAPlayerCouldNotRead) {
    // The second line has no Korean, the third uses {2} where the other languages have {1}, and
    // the fourth holds U+1F697. A is good here and becomes a fault when the next file repeats it.
    Write("resources/a.strings.yaml", Line("A", "{0}{1}") + Line("B", "") + Line("C", "{0}{2}") + Line("D", "{0}{1}🚗"));
    Write("resources/b.strings.yaml", Line("A", "{0}{1}"));
    EXPECT_THAT(TryBake().errors,
                testing::ElementsAre(ErrorAt("resources/a.strings.yaml:2", "no text in 'ko'"),
                                     ErrorAt("resources/a.strings.yaml:3", "placeholders"),
                                     ErrorAt("resources/a.strings.yaml:4", "U+1F697"),
                                     ErrorAt("resources/b.strings.yaml:1", "resources/a.strings.yaml:1")));
}

TEST_F(Strings, ATemplatesKeyMustBeInTheTable) {
    Write("resources/a.strings.yaml", Line("A", "{0}{1}"));
    Write("ui/a.template.yaml", "One: {+Text: {key: A}}\nTwo: {+Text: {key: B}}");
    EXPECT_THAT(TryBake().errors, testing::ElementsAre(ErrorAt("ui/a.template.yaml:2", "no key 'B'")));
}

}  // namespace
