/*
 * Posts JSON messages to the receiver as the plugin does, and compares what the subscribers heard.
 * Each subscriber turns its arguments into one text in a shared list, so a single comparison
 * covers the choice of event, the arguments and the order. Messages that raise nothing are told
 * apart by the log: unknown types leave no line, malformed ones leave one each.
 */
#include "AdSdkTest.h"
#include "engine/scene/Scene.h"

namespace {

class CallbacksTest : public AdSdkTest {
protected:
    CallbacksTest() {
        WexSdkAndroid::Bind();
        Hear(WexSdkCallbacks::GDPR::OnGdprAcceptCallback, [this] { heard.emplace_back("accept"); });
        Hear(WexSdkCallbacks::Banner::OnBannerLoadedCallback, [this](const auto& id) { heard.push_back(id); });
        // The error is optional, and a JSON null arrives as an empty one, written here as "null".
        Hear(WexSdkCallbacks::Rv::OnRvAdFailedToDisplayCallback,
             [this](const auto& id, const auto& error) { heard.push_back(id + " " + error.value_or("null")); });
        Hear(WexSdkCallbacks::Rv::OnRvAdRewardedCallback, [this](const auto& id, const auto& label, int amount) {
            heard.push_back(fmt::format("{} {} {}", id, label, amount));
        });
    }

    static void Deliver(const std::string& text) {
        Engine::Scene::PostMessage("WexSdkCallbacks", "OnWexCallback", text);
        // A posted message waits for a frame, so without this the checks would run before it is
        // handled.
        RunFrames(1);
    }

    std::vector<std::string> heard;
};

TEST_F(CallbacksTest, MessagesRaiseTheirEventsAndUnknownTypesNothing) {
    Deliver(R"({"type": "OnGdprAccept"})");
    // A number serves as an id, so 7 is heard as "7", and the extra member is ignored.
    Deliver(R"({"type": "OnBannerLoadedCallback", "ad_id": 7, "extra": [1]})");
    Deliver(R"({"type": "OnRvDisplayFailedCallback", "ad_id": "rv", "error": null})");
    // Types are compared with their case: the small "o" makes this one unknown.
    Deliver(R"({"type": "onBannerLoadedCallback", "ad_id": "banner"})");
    Deliver(R"({"type": "OnAdEventCallback", "ad_event_key": "k", "ad_event_params": {}})");
    EXPECT_THAT(heard, ElementsAre("accept", "7", "rv null"));
    EXPECT_THAT(log.Lines(), IsEmpty());
}

TEST_F(CallbacksTest, AnAmountThatIsNoInt32ReadsAsMinusOne) {
    const std::string head = R"({"type": "OnRvRewardedCallback", "ad_id": "rv", "reward_label": "gold")";
    Deliver(head + R"(, "reward_amount": 5})");
    Deliver(head + "}");
    // 2147483648 is one more than the largest int32. 18446744073709551615 is the largest unsigned
    // 64-bit number, which must not end up as an amount by wrapping.
    for (const char* amount : {"2.5", R"("5")", "null", "2147483648", "18446744073709551615"}) {
        Deliver(head + R"(, "reward_amount": )" + amount + "}");
    }
    // Seven messages are sent: one good amount, one without any, and the five from the loop.
    std::vector<std::string> expected(7, "rv gold -1");
    expected[0] = "rv gold 5";
    EXPECT_EQ(heard, expected);
}

TEST_F(CallbacksTest, AMalformedMessageIsLoggedAndTheNextIsHandled) {
    // 200,000 nested arrays would exhaust the stack of a parser or a destructor that recurses once
    // per level.
    const std::string abyss = std::string(200'000, '[') + std::string(200'000, ']');
    // They fail at different stages: some are not JSON or no object, some have no usable type, and
    // the last four lack a member that their event needs. A missing "error" drops the message,
    // although a null one is accepted, and a missing label does so too, unlike a missing amount.
    const std::vector<std::string> malformed{"",
                                             "{",
                                             "[1]",
                                             "\xff\xfe",
                                             "{}",
                                             R"({"type": null})",
                                             R"({"type": 1e999})",
                                             R"({"type": )" + abyss + "}",
                                             R"({"type": "OnBannerLoadedCallback"})",
                                             R"({"type": "OnMRecOpenedCallback", "ad_id": null})",
                                             R"({"type": "OnRvDisplayFailedCallback", "ad_id": "rv"})",
                                             R"({"type": "OnRvRewardedCallback", "ad_id": "rv"})"};
    std::ranges::for_each(malformed, Deliver);
    Deliver(R"({"type": "OnGdprAccept"})");
    // The good message is the only one heard, so no malformed one raised its event halfway.
    EXPECT_THAT(heard, ElementsAre("accept"));
    EXPECT_EQ(log.Count("Dropping a message"), std::ssize(malformed));
}

TEST_F(CallbacksTest, ASecondReceiverIsAnErrorAndReplacesNothing) {
    // Bind in the fixture has already run, so the Create below is the second.
    const auto first = WexSdkCallbacks::Instance();
    WexSdkCallbacks::Create();
    EXPECT_EQ(WexSdkCallbacks::Instance(), first);
    EXPECT_THAT(log.Errors(), ElementsAre(testing::HasSubstr("WexSdkCallbacks")));
}

}  // namespace
