/*
 * Bakes templates on top of a small widget library and compares the resulting object tree as JSON.
 * SetUp writes the library before each test, then the test writes ui/a.template.yaml, and Baked
 * bakes the project and reads back the template T. The tests cover single keys, merging,
 * parameters and nesting, and the last one compares faults instead of a tree.
 */
#include "BakeFixture.h"

namespace {

using nlohmann::json;

class Templates : public BakeFixture {
protected:
    void SetUp() override {
        // The widget loop includes itself, yet the clean bakes below succeed with it in the
        // library, so it may be a fault only once a template uses it. The null default of words
        // leaves a label without a text setting.
        Write("library/kit.widget.yaml", R"(label:
  params: {words: null, tone: ink}
  +Text: {text: $words, style: {tone: "tone_${tone}", bold: true}}
button:
  params: {words: OK}
  size: 88
  Label: {include: label, words: $words}
wide_button: {include: button, size: 300}
dialog:
  components: [Popup, Blocker]
  Bg:
    Title: {include: label}
    Close: {include: button}
    Ok: {include: button}
loop:
  Inner: {include: loop}
)");
    }

    /// The baked form of the template T, without the places of its objects.
    json Baked(const std::string& yaml) const {
        Write("ui/a.template.yaml", yaml);
        BakeCleanly();
        // Returning false for a key makes the parser drop that member with its value. Every other
        // event is kept, so a text that merely equals "source" survives.
        const auto skipSources = [](int, json::parse_event_t event, const json& value) {
            return event != json::parse_event_t::key || value != "source";
        };
        return json::parse(EntryOf("ui", "T.template").bytes, skipSources);
    }
};

TEST_F(Templates, BakeEveryKindOfKey) {
    // A null setting disappears, 'at' turns into a RectTransform that comes first, and one number
    // for scale serves all three axes. Two children of the same name stay two objects.
    EXPECT_EQ(Baked(R"(T:
  +Image: {color: "#26324B", fill: null}
  components: [Toast]
  at: [0, -140]
  active: false
  layer: UI
  scale: 0.1
  children: [{name: size}, {name: size, tag: Car}]
)"),
              json::parse(R"({"name": "T", "active": false, "layer": "UI", "scale": [0.1, 0.1, 0.1],
  "components": [{"type": "RectTransform", "settings": {"at": [0, -140]}},
                 {"type": "Image", "settings": {"color": "#26324B"}}, {"type": "Toast", "settings": {}}],
  "children": [{"name": "size"}, {"name": "size", "tag": "Car"}]})"));
    // Read again from the entry because Baked drops the sources. The children are on the eighth
    // line of the text, counting T: as the first.
    EXPECT_EQ(JsonOf("ui", "T.template")["children"][0]["source"], "ui/a.template.yaml:8");
}

TEST_F(Templates, MergeOverWhatTheyInclude) {
    // Base takes Blocker away and leaves Popup. The path Bg/Title and the key Bg both change the
    // same child. Title keeps its tone under the new style, Close becomes a label with nothing
    // left of the button, and null removes Ok.
    EXPECT_EQ(
        Baked(R"(Base: {include: dialog, +Blocker: null}
T:
  include: Base
  Bg/Title: {words: Quit, +Text: {style: {bold: false}}}
  Bg:
    Close: {include: label, tone: quiet}
    Ok: null
)"),
        json::parse(
            R"({"name": "T", "components": [{"type": "Popup", "settings": {}}], "children": [{"name": "Bg", "children": [
  {"name": "Title", "components": [{"type": "Text", "settings": {"text": "Quit", "style": {"tone": "tone_ink", "bold": false}}}]},
  {"name": "Close", "components": [{"type": "Text", "settings": {"style": {"tone": "tone_quiet", "bold": true}}}]}]}]})"));
}

TEST_F(Templates, ParametersReachNestedWidgets) {
    // The words pass from wide_button through button to label, though wide_button declares no such
    // parameter. Its size of 300 wins over the button's 88.
    const json baked = Baked("T: {include: wide_button, words: Go}");
    EXPECT_EQ(baked["components"][0]["settings"]["size"], 300);
    EXPECT_EQ(baked["children"][0]["components"][0]["settings"]["text"], "Go");
}

TEST_F(Templates, AWidgetMayHoldItselfWhenItsUserSaysSo) {
    // Label comes first among the children, so Badge is number 1. The inner button is added by the
    // template and not by the widget, so the nesting ends.
    const json baked = Baked("T: {include: button, Badge: {include: button}}");
    EXPECT_EQ(baked["children"][1]["children"][0]["name"], "Label");
}

TEST_F(Templates, ReportEveryFaultWithItsLine) {
    Write("ui/a.template.yaml", R"(A:
  One: {include: buton}
  Two: {include: button, wrods: Go}
  Three/Four: {}
  position: [1, 2]
B: {tag: $what}
C: {include: loop}
D: {include: D}
)");
    EXPECT_THAT(TryBake().errors,
                testing::UnorderedElementsAre(
                    ErrorAt("ui/a.template.yaml:2", "'buton'"), ErrorAt("ui/a.template.yaml:3", "'wrods'"),
                    ErrorAt("ui/a.template.yaml:4", "no child 'Three'"), ErrorAt("ui/a.template.yaml:5", "3 numbers"),
                    ErrorAt("ui/a.template.yaml:6", "no parameter 'what'"),
                    ErrorAt("library/kit.widget.yaml:16", "loop > loop"), ErrorAt("ui/a.template.yaml:8", "D > D")));
}

}  // namespace
