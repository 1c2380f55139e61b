/*
 * Shows the notices that come with the update check, and checks what their buttons do and when a
 * notice may interrupt play. Announce routes a notice, which has to happen before the launch that
 * asks for it, and LaunchIntoNotice then waits until it is up. While a notice is open the level
 * does not start.
 */
#include <future>

#include "engine/device/Device.h"
#include "play/online/OnlineScenario.h"

namespace {

class NoticeScenario : public OnlineScenario {
protected:
    /// Each button is labelled with its action.
    void Announce(int id, const std::vector<std::string>& actions) {
        Json buttons;
        for (const std::string& action : actions) {
            buttons.push_back({{"title", action}, {"action", action}, {"url", "https://example.com/news"}});
        }
        const Json notice{{"id", id}, {"title", "News"}, {"msg", "<u>More</u> cars"}, {"buttons", buttons}};
        server->Route("/api/checkUpdate", Reply{Json{{"result", notice}}.dump()});
    }

    // Start would wait for a level that is ready, which does not come while the notice is open.
    void LaunchIntoNotice() {
        Launch();
        Script({"until UpdateDialog", "until !Splash"});
    }
};

TEST_F(NoticeScenario, TheStoreAndALinkLeaveItOpenAndACancelledNoticeComesBackAtTheNextLaunch) {
    Announce(7, {"openUrl", "update", "cancel"});
    LaunchIntoNotice();
    EXPECT_EQ(TextOf("UpdateDialog/SafeArea/Bg/Title"), "News");
    EXPECT_EQ(TextOf("UpdateDialog/SafeArea/Bg/Content"), "<u>More</u> cars");
    // The buttons take the actions in order, so the second action is on CancelBtn, whatever its
    // name says.
    EXPECT_EQ(TextOf("CancelBtn"), "update");

    Script({"tap UpdateBtn", "tap CancelBtn", "back", "wait 1"});
    EXPECT_EQ(Do("urls")["urls"],
              Json({"https://example.com/news", "market://details?id=" + Engine::Device::Info().packageIdentifier}));
    EXPECT_THAT(Journals::EventsIn(dataFolder.Read(CACHED_EVENTS)), testing::IsEmpty()) << "the level has to wait";

    // SkipBtn carries the third action, "cancel". It lets the level begin but stores nothing, so
    // the notice is back at the next launch.
    Script({"tap UpdateDialog/SafeArea/Bg/SkipBtn", "ready"});
    Restart();
    LaunchIntoNotice();
}

TEST_F(NoticeScenario, ASkippedNoticeStaysAwayUntilThereIsAnother) {
    Announce(7, {"skip", "cancel"});
    LaunchIntoNotice();
    // There are only two actions, so the third button is hidden.
    EXPECT_FALSE(IsShown("UpdateDialog/SafeArea/Bg/SkipBtn"));
    Script({"tap UpdateBtn", "ready"});
    EXPECT_EQ(Preferences()["update_skipped"], 7);

    // The notice with id 7 is still routed. Start gets through only because that id was stored as
    // skipped, whereas id 8 is shown.
    Start();
    Announce(8, {"skip"});
    LaunchIntoNotice();
}

TEST_F(NoticeScenario, ALateNoticeWaitsForTheNextLevelStart) {
    std::promise<void> levelIsUp;
    // The shared future can be copied along with the handler and waited on in more than one call.
    // The limit of eight seconds keeps the server from waiting for good if the test stops early.
    server->Route("/api/checkUpdate", [gate = levelIsUp.get_future().share()](const TestServer::Request&) {
        gate.wait_for(std::chrono::seconds(8));
        return Reply{R"({"result": {"id": 3, "title": "Late"}})"};
    });
    Start();
    levelIsUp.set_value();
    // Two seconds after the reply is released the level is still ready, so the notice has not
    // broken in. The restart brings it up.
    Script({"wait 2", "ready 0", "tap RestartBtn", "until UpdateDialog", "wait 0.3", "tap UpdateBtn", "ready"});
}

}  // namespace
