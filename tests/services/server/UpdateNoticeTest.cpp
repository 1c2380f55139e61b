/*
 * Feeds replies of /api/checkUpdate to the update manager and checks whether a notice opens, what
 * it shows and when the level starts. StartLevelAfter runs the whole path: route the reply, start
 * the manager, wait for the answer, ask for the dialog. The callback it passes counts level starts
 * in levelStarts, which tests that loop over replies reset in each round.
 */
#include "engine/ui/Text.h"
#include "services/server/ServerTest.h"

namespace {

using namespace Engine;
using testing::ElementsAre;

class UpdateNoticeTest : public ServerTest {
protected:
    /// Has the check made anew and a level start. The dialog, if one opens.
    Ref<SceneObject> StartLevelAfter(const std::string& reply) {
        canvas->SetName("GameCanvas");
        server.Route("/api/checkUpdate", Reply{reply});
        // Startup sends the check, so the route has to be set before it and the answer awaited
        // after it.
        Managers::Updates()->Startup();
        Settle();
        Managers::Updates()->ShowDialogIfNeed([this] { ++levelStarts; });
        return canvas->Find("UpdateDialog");
    }

    // Wraps the members into a notice with id 7: "title": 5 becomes {"result": {"id": 7, "title":
    // 5}}.
    Ref<SceneObject> Show(const std::string& members) {
        return StartLevelAfter(R"({"result": {"id": 7, )" + members + "}}");
    }

    static std::vector<std::string> Labels(const SceneObject& dialog) {
        std::vector<std::string> labels;
        for (const Ref<Button> button : dialog.GetAllInChildren<Button>()) {
            if (button->Object().IsActive()) labels.push_back(button->Child<Text>("Text")->GetText());
        }
        return labels;
    }

    int levelStarts = 0;
};

TEST_F(UpdateNoticeTest, WithoutANoticeTheLevelStartsAtOnce) {
    // Makes the last reply below, a valid notice with id 7, count as already skipped.
    UpdateManager::SetSkippedMssageId(7);
    for (const char* reply :
         {"", "<html>", "[]", "{}", R"({"result": null})", R"({"result": [{"id": 1}]})",
          R"({"result": {"title": "No id"}})", R"({"result": {"id": "1"}})", R"({"result": {"id": 4294967297}})",
          R"({"result": {"id": 1e300}})", "{\"result\": {\"id\": 1, \"msg\": \"\xC3\"}}", R"({"result": {"id": 7}})"}) {
        levelStarts = 0;
        ASSERT_FALSE(StartLevelAfter(reply)) << reply;
        EXPECT_EQ(levelStarts, 1) << reply;
    }
}

TEST_F(UpdateNoticeTest, ANoticeWithoutAUsableButtonGetsOneThatClosesIt) {
    // Nesting this deep would exhaust the stack of a reader that recurses once per bracket.
    const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
    for (const std::string& members : std::vector<std::string>{
             R"("title": 5)", R"("buttons": {"title": "Go", "action": "cancel"})", R"("buttons": [])",
             R"("buttons": [1, null, "cancel", {"title": "Fourth", "action": "cancel"}])",
             R"("buttons": [{"title": "Go", "action": "dance"}, {"title": {}, "action": "cancel"}])",
             R"("buttons": [{"title": "Go", "action": "openUrl", "url": "file:///etc/passwd"}])",
             R"("buttons": [{"title": "Go", "action": "openUrl", "url": "market://details?id=other"}])",
             fmt::format(R"("msg": {0}, "buttons": {0}, "title": "Deep")", deep)}) {
        SCOPED_TRACE(members.substr(0, 100));
        levelStarts = 0;
        const Ref<SceneObject> dialog = Show(members);
        EXPECT_THAT(Labels(*dialog), ElementsAre("OK"));
        RunSeconds(0.3);
        // An open dialog holds the level back until its button is clicked.
        EXPECT_EQ(levelStarts, 0);
        Click(*dialog, "SafeArea/Bg/UpdateBtn");
        RunSeconds(0.3);
        EXPECT_FALSE(dialog);
        EXPECT_EQ(levelStarts, 1);
    }
}

TEST_F(UpdateNoticeTest, LongTextsAreCutToFitAndShortOnesStayAsTheyAre) {
    const std::string plain = "<color=#FF0000>Hi</color> {0} https://example.com/" + std::string(80, 'a') + " and on";
    Ref<SceneObject> dialog = Show(R"("msg": )" + Json(plain).dump());
    EXPECT_EQ(dialog->Child<Text>("SafeArea/Bg/Content")->GetText(), plain);
    // Removed at once, since Find could otherwise return this dialog instead of the next one.
    dialog->DestroyNow();

    std::string endless;
    // One repeat takes 32 bytes in UTF-8, so the text grows to 6250 repeats.
    while (endless.size() < 200'000) {
        endless += "новое обновление ";
    }
    dialog = Show(
        fmt::format(R"("title": "{0}", "msg": "{0}", "buttons": [{{"title": "{0}", "action": "cancel"}}])", endless));
    RunFrames(1);
    for (const char* path : {"Title", "Content", "UpdateBtn/Text"}) {
        const Ref<Text> label = dialog->Child("SafeArea/Bg")->Child<Text>(path);
        EXPECT_FALSE(label->Overflows()) << path;
        EXPECT_THAT(label->GetText(), testing::AllOf(testing::StartsWith("новое обновление"), testing::EndsWith("…")));
    }
}

TEST_F(UpdateNoticeTest, NoLevelIsStartedInASceneThatIsGoing) {
    ASSERT_TRUE(Show(R"("title": "Hello")"));
    // Takes the dialog down with its canvas, which must not count as closing it and run the
    // callback.
    canvas->DestroyNow();
    EXPECT_EQ(levelStarts, 0);
}

}  // namespace
