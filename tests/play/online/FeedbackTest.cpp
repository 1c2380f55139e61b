/*
 * Drives the feedback form and the rating panel through the settings, and checks both what the
 * player sees and what reaches the server. The helpers open a panel, fill in the form, submit it
 * and read back complaints or stars. A test routes the server's answer first, then submits, and at
 * the end looks at the recorded requests, the opened URLs or the saved preferences.
 */
#include "engine/core/Hash.h"
#include "engine/device/Device.h"
#include "play/online/OnlineScenario.h"

namespace {

using testing::IsEmpty;
using testing::SizeIs;

class FeedbackScenario : public OnlineScenario {
protected:
    // The fixed clock and region are what the sent form is compared with later.
    void OpenFromSettings(const std::string& button) {
        Start({"--now", "1800000000", "--region", "CA"});
        Script({"tap SettingBtn", "wait 0.3", "tap " + button, "wait 0.3"});
    }

    // One ticked option and a well-formed address are enough for the form to be sent.
    void FillIn() { Script({"tap Option1", "tap EmailField", "type kim@example.com"}); }

    // The result must have replaced the waiting popup by the time it shows. Dismissing it is part
    // of the step, so that a caller can submit again straight away.
    void SubmitAndDismiss(const std::string& result) {
        Script({"tap FeedbackPanel/SafeArea/Bg/SubmitBtn", "until " + result, "wait 0.3"});
        EXPECT_FALSE(IsShown("FeedBackLoadingPanel"));
        Script({"tap " + result + "/SafeArea/Bg/OkBtn", "until !" + result + " 1"});
    }

    std::string Complaint() {
        Script({"tap SubmitBtn", "until Toast 1"});
        const std::string text = TextOf("Toast");
        // Waiting for the toast to go keeps the next call from reading this complaint again.
        Do("until !Toast");
        return text;
    }

    std::vector<bool> LitStars() {
        std::vector<bool> lit;
        for (int star = 1; star <= 5; ++star) {
            lit.push_back(IsShown(fmt::format("Star{}/Lit", star)));
        }
        return lit;
    }
};

TEST_F(FeedbackScenario, TheFormArrivesWithASignatureThatChecks) {
    server->Route(FEEDBACK_PATH, Reply{R"({"ret": 200})"});
    OpenFromSettings("ContactUsBtn");
    // The quotation marks and the letters beyond ASCII show that the text is escaped and encoded
    // correctly on its way into the JSON.
    Script({"tap Option4", "tap Option2", "tap DescribeField", "type Zu \"schwer\" für 私", "tap EmailField",
            "type kim@example.com"});
    SubmitAndDismiss("FeedbackSuccessPanel");
    EXPECT_FALSE(IsShown("FeedbackPanel"));

    const TestServer::Request request = server->Requests(FEEDBACK_PATH).at(0);
    EXPECT_FALSE(request.headers.contains(TOKEN_HEADER));
    // An ordered parse keeps the members as they were sent. The plain Json type would sort them by
    // key, and the comparison of the order below would mean nothing.
    const auto form = nlohmann::ordered_json::parse(request.body);
    std::string keys;
    for (const auto& member : form.items()) {
        keys += member.key() + " ";
    }
    EXPECT_EQ(keys,
              "package uid option appversion installversion device sysversion language shield_ad networktype email "
              "subscribe content other_info time country signature value status time_user ");
    EXPECT_EQ(form["option"].dump(), R"([{"answer":["Levels are too hard","The game lags or crashes"],"title":"1"}])");
    EXPECT_EQ(form["content"].dump(), R"([{"answer":["Zu \"schwer\" für 私"],"title":"1"}])");
    EXPECT_EQ(form["email"], "kim@example.com");
    EXPECT_EQ(form["country"], "CA");
    EXPECT_EQ(form["language"], "English");
    EXPECT_EQ(form["installversion"], Engine::Device::Info().appVersion);
    // The clock runs on from the value given at the launch, hence the tolerance of a minute.
    EXPECT_NEAR(form["time"].get<double>(), 1800000000, 60);
    // The signature is the MD5 of the time's digits with the salt right behind them. It is
    // computed from the time in the form itself, so it holds whatever second the form was sent in.
    EXPECT_EQ(form["signature"], Engine::Md5Hex(form["time"].dump() + SALT));
}

TEST_F(FeedbackScenario, AnIncompleteFormIsNotSent) {
    OpenFromSettings("ContactUsBtn");
    // The address is wrong from the start, yet the first complaint is about the missing content,
    // so that check comes first. Once there is text, the same address is what holds the form back.
    Script({"tap EmailField", "type kim@example"});
    EXPECT_EQ(Complaint(), "Tick an option or write to us");
    Script({"tap DescribeField", "type " + std::string(1000, 'a')});
    EXPECT_EQ(Complaint(), "Enter a valid email address");
    // Of the 1000 letters typed, the field keeps 990.
    EXPECT_THAT(TextOf("DescribeField/Text"), SizeIs(990));
    EXPECT_THAT(server->Requests(FEEDBACK_PATH), IsEmpty());
}

TEST_F(FeedbackScenario, AfterAFailureTheSameFormCanBeSentAgain) {
    OpenFromSettings("ContactUsBtn");
    FillIn();
    // Brackets nested 200,000 deep would exhaust the stack of a parser that recurses without a
    // limit.
    const std::string deep = R"({"ret": )" + std::string(200'000, '[') + std::string(200'000, ']') + "}";
    for (const Reply& reply :
         std::vector<Reply>{{R"({"ret": 500})"}, {R"({"ret": 200})", 201}, {"200"}, {"<html>"}, {deep}}) {
        // The form is filled in only once, before the loop, so each round also shows that a
        // failure keeps the entries. The second reply fails on its status of 201 alone, and the
        // third is valid JSON but no object.
        server->Route(FEEDBACK_PATH, reply);
        SubmitAndDismiss("FeedbackFailPanel");
    }
    // The result may also come as a string. With the five failures this makes six requests.
    server->Route(FEEDBACK_PATH, Reply{R"({"ret": "200"})"});
    SubmitAndDismiss("FeedbackSuccessPanel");
    EXPECT_THAT(server->Requests(FEEDBACK_PATH), SizeIs(6));
}

TEST_F(FeedbackScenario, TheWaitingPopupKeepsTheFormFromBeingSentTwice) {
    // A server that hangs keeps the form in its waiting state for as long as the test needs.
    server->Route(FEEDBACK_PATH, Reply{.fault = TestServer::Fault::Hang});
    OpenFromSettings("ContactUsBtn");
    FillIn();
    // The popup has to catch the second tap. The pause gives a second request the time to arrive,
    // since the wait for one request below ends as soon as there is one.
    Script({"tap SubmitBtn", "tap SubmitBtn", "wait 0.3"});
    EXPECT_TRUE(IsShown("FeedBackLoadingPanel"));
    EXPECT_THAT(AwaitRequests(FEEDBACK_PATH, 1), SizeIs(1));
}

TEST_F(FeedbackScenario, AFormThatIsClosingCannotBeSent) {
    server->Route(FEEDBACK_PATH, Reply{.fault = TestServer::Fault::Hang});
    OpenFromSettings("ContactUsBtn");
    FillIn();
    // The second tap falls while the panel is still on its way out.
    Script({"tap FeedbackPanel/SafeArea/Bg/CloseBtn", "tap SubmitBtn"});
    EXPECT_FALSE(IsShown("FeedBackLoadingPanel"));
    Do("until !FeedbackPanel 1");
}

TEST_F(FeedbackScenario, WithoutAFeedbackServerTheFormGoesNowhere) {
    // These settings replace the fixture's and leave out the address for feedback.
    SetSettings({{"game_server", server->Url("/api/")}, {"ca_file", server->CertificateFile()}});
    OpenFromSettings("ContactUsBtn");
    FillIn();
    // The launch itself has already made requests to the game server, so only the difference
    // counts.
    const size_t requestsBefore = server->Requests().size();
    SubmitAndDismiss("FeedbackFailPanel");
    EXPECT_THAT(server->Requests(), SizeIs(requestsBefore));
}

TEST_F(FeedbackScenario, FewStarsLeadToTheFormAndClosingDecidesNothing) {
    OpenFromSettings("RateUsBtn");
    // Submitting without a star must leave the panel open, or the taps that follow would find
    // nothing. Closing it with five stars lit stores no decision, so the button still works below.
    Script({"tap SubmitBtn", "wait 0.3", "tap Star5", "tap CloseBtn", "until !RatePanelAndroid 1"});
    EXPECT_FALSE(Preferences().contains("RateUsEnabled"));

    // The last tap decides: four stars replace five, and a second tap on the same star does not
    // put it out.
    Script({"tap RateUsBtn", "wait 0.3", "tap Star5", "tap Star4", "tap Star4"});
    EXPECT_THAT(LitStars(), testing::ElementsAre(true, true, true, true, false));
    Script({"tap SubmitBtn", "until !RatePanelAndroid 1"});
    EXPECT_TRUE(IsShown("FeedbackPanel"));
    EXPECT_THAT(Do("urls")["urls"], IsEmpty());
    EXPECT_EQ(Preferences()["RateUsEnabled"], 0);
}

TEST_F(FeedbackScenario, FiveStarsLeadToTheStoreOnce) {
    OpenFromSettings("RateUsBtn");
    // The second tap on the button must not open the store again, so exactly one URL is expected
    // below.
    Script({"tap Star5", "tap SubmitBtn", "tap SubmitBtn", "until !RatePanelAndroid 1"});
    EXPECT_FALSE(IsShown("FeedbackPanel"));
    EXPECT_EQ(Do("urls")["urls"], Json::array({"market://details?id=" + Engine::Device::Info().packageIdentifier}));
    EXPECT_EQ(Preferences()["RateUsEnabled"], 0);
}

}  // namespace
