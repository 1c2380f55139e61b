/*
 * Taps the middle of the screen over a label that shows four texts in turn, and records which
 * links reach the URL opener.
 */
#include "engine/device/OpenUrl.h"
#include "engine/device/Screen.h"
#include "engine/ui/Text.h"
#include "services/feedback/HyperlinkParser.h"
#include "support/ShellTest.h"

namespace {

using namespace Engine;
using HyperlinkParserTest = ShellTest;

TEST_F(HyperlinkParserTest, OpensOnlyAWebLinkUnderTheFinger) {
    std::vector<std::string> opened;
    // Records the address and, as that is not empty, returns true for a successful opening.
    SetUrlOpener([&](const std::string& url) { return !opened.emplace_back(url).empty(); });
    const Ref<SceneObject> label = Make(R"({"name": "Label", "components": [
        {"type": "RectTransform", "settings": {"size": [600, 100]}}, {"type": "Text", "settings": {"rich": true}}]})",
                                        canvas);
    const Ref<HyperlinkParser> parser = label->Add<HyperlinkParser>();

    // The first link opens. The next two have other schemes than the web's, and in the last text
    // the tap falls on the plain words beside the link.
    for (const char* text :
         {"<link=https://example.com/a>Terms</link>", "<link=market://details?id=x>Store</link>",
          "<link=file:///etc/passwd>File</link>", "<link=http://example.com/b>A</link> and no link here"}) {
        label->Require<Text>()->SetText(text);
        RunFrames(1);
        parser->OnPointerClick({.position = Vec2(Screen::Size()) / 2.0F});
    }
    // The opener holds a reference to the local list, so it is cleared before the list goes away.
    SetUrlOpener({});
    EXPECT_THAT(opened, testing::ElementsAre("https://example.com/a"));
}

}  // namespace
