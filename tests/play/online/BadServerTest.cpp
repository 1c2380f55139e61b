#include "play/online/OnlineScenario.h"

namespace {

using Fault = TestServer::Fault;

/// What a server answers to every call.
struct Misconduct {
    std::string name;
    TestServer::Reply (*reply)();
    bool isTrusted = true;
};

std::string UnderEveryKey(const std::string& value) {
    return fmt::format(R"({{"token": {0}, "result": {0}, "defaultPackage": {0}, "ret": {0}}})", value);
}

TestServer::Reply Plausible() {
    return {R"({"token": "new", "result": {"id": 1}})"};
}

const Misconduct MISCONDUCTS[] = {
    {"Hangs", [] { return TestServer::Reply{.fault = Fault::Hang}; }},
    {"Drops", [] { return TestServer::Reply{.body = Plausible().body, .fault = Fault::Drop}; }},
    {"Untrusted", Plausible, false},
    {"Garbage", [] { return TestServer::Reply{std::string("\xFF\xFE{{0}\0%s<html>", 15)}; }},
    {"WrongTypes",
     [] { return TestServer::Reply{UnderEveryKey(R"({"id": [], "resource": 1, "dataVersion": "99"})")}; }},
    {"DeepNesting",
     [] { return TestServer::Reply{UnderEveryKey(std::string(100'000, '[') + std::string(100'000, ']'))}; }},
    {"FarTooMuch", [] { return TestServer::Reply{Plausible().body + std::string(20'000'000, ' ')}; }},
};

class BadServerScenario : public OnlineScenario, public testing::WithParamInterface<Misconduct> {
protected:
    void SetUp() override {
        for (const char* call : {"user/register", "checkUpdate", "online_release", "event"}) {
            server->Route(std::string("/api/") + call, GetParam().reply());
        }
        if (!GetParam().isTrusted) UseServer({});
    }

    /// The splash fades within a second of the forced ready, which comes after five.
    void StartInTime() {
        Launch();
        Script({"until Splash 0.1", "until !Splash 6", "ready"});
    }
};

TEST_P(BadServerScenario, TheGameStartsAndPlaysAndLosesNothing) {
    SetPreferences({{"puzzleIdx", LEVEL}, {"coins", 345}});
    StartInTime();
    for (const char* direction : {"north", "south", "east", "west"}) {
        Do(fmt::format("swipe 0 {}", direction));
    }
    Do("tap RestartBtn");
    Close();

    const Json saved = Preferences();
    EXPECT_EQ(saved["coins"], 345);
    EXPECT_FALSE(saved.contains("TOKEN"));
    EXPECT_FALSE(saved.contains("cached_puzzles_rsp"));
    const std::string events = dataFolder.Read("calvra_events.bytes");
    ASSERT_THAT(EventsIn(events), testing::ElementsAre("Game_enter", "Game_replay"));
    EXPECT_GT(Json::parse(events)["events"][1]["parameters"]["steps"], 0);
    EXPECT_EQ(server->Requests().empty(), !GetParam().isTrusted);
}

INSTANTIATE_TEST_SUITE_P(Online, BadServerScenario, testing::ValuesIn(MISCONDUCTS),
                         [](const auto& test) { return test.param.name; });

}  // namespace
