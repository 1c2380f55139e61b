/*
 * Opens popups by name on the test's canvas instead of reaching them through play, then checks
 * their text, their button or their removal. The constructor registers the components before it
 * launches the managers, so each test can open its popup at once. Firebase's check stays
 * unanswered throughout.
 */
#include <gmock/gmock.h>

#include "AdServicesTest.h"
#include "engine/ui/Text.h"
#include "services/OnlineComponents.h"
#include "services/consent/AttPanel.h"
#include "services/consent/WebPages.h"
#include "services/feedback/FeedbackData.h"
#include "shell/Utils.h"

namespace {

using namespace Engine;
using testing::AllOf;
using testing::HasSubstr;

/// The popups, and the states of popups, that no play of the game leads to.
class SparePanelsTest : public AdServicesTest {
protected:
    // The path from a popup's root to its text, the same in both notices.
    static constexpr std::string_view NOTICE = "SafeArea/Bg/Scroll View/Viewport/Content/Content";

    SparePanelsTest() {
        RegisterOnlineComponents();
        Launch();
    }

    Ref<SceneObject> Open(std::string_view name) const { return Utils::InstantiateFromCommonAb(name, canvas); }
};

TEST_F(SparePanelsTest, TheTrackingNoticeNamesTheGameAndTellsItsOpenerToGoOn) {
    const Ref<SceneObject> popup = Open("AttPanel");
    int continues = 0;
    popup->Require<AttPanel>()->OnContinueClickEvent.Connect({}, [&] { ++continues; });
    RunFrames(1);
    EXPECT_THAT(popup->Child<Text>(NOTICE)->GetText(), HasSubstr("whether Kestrane may"));

    Click(*popup, "SafeArea/Bg/ContinueBtn");
    RunFrames(1);
    EXPECT_EQ(continues, 1);
    // A reference tests false once its object is destroyed, so the click has also closed the
    // popup.
    EXPECT_FALSE(popup);
}

TEST_F(SparePanelsTest, ThePrivacyNoticeLinksToBothDocuments) {
    // Has to be set before the panel opens, as its text is read straight away, with no frame in
    // between.
    WebPages::SetSite("https://maker.example");
    EXPECT_THAT(Open("PrivacyPanel")->Child<Text>(NOTICE)->GetText(),
                AllOf(HasSubstr("<link=https://maker.example/useragreement.html>user agreement</link>"),
                      HasSubstr("<link=https://maker.example/privacy.html>privacy policy</link>")));
}

TEST_F(SparePanelsTest, AFeedbackFormWithoutItsDataRemovesItself) {
    const Ref<SceneObject> form = Open("FeedbackPanel");
    // Removed before the form has run a frame, so the form finds its data missing when it starts,
    // logs that once and is gone within two frames.
    form->Require<FeedbackData>()->DestroyNow();
    RunFrames(2);
    EXPECT_FALSE(form);
    EXPECT_EQ(log.Count("Feedback don't have data"), 1);
}

}  // namespace
