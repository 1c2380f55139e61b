/*
 * Plays two sessions against a server that gives the same bad answer on four API paths, and checks
 * that play goes on and that saved data survives. Each row of the table is one kind of misconduct
 * and becomes one run of both tests. SetUp installs the row's reply before any launch, overriding
 * the good registration that the base fixture has already routed.
 */
#include "play/online/OnlineScenario.h"
#include "replay/Replay.h"

namespace {

using Fault = TestServer::Fault;

/// What a server answers to every call.
struct Misconduct {
    std::string name;
    TestServer::Reply (*reply)();
    /// Whether a whole reply with status 200 gets through, which is all that it takes to accept events.
    bool isHeard = false;
    bool isTrusted = true;
};

// The value is pasted in as it is, so it has to be JSON already. Doubled braces are literal ones
// to fmt.
std::string UnderEveryKey(const std::string& value) {
    return fmt::format(R"({{"token": {0}, "result": {0}, "defaultPackage": {0}, "ret": {0}}})", value);
}

TestServer::Reply Plausible() {
    return {R"({"token": "new", "result": {"id": 1}})"};
}

// In "Garbage" the explicit length of 15 keeps the bytes behind the embedded zero, where a plain C
// string would end. "FarTooMuch" is not marked as heard although its status is 200 and its body
// starts well: three million spaces follow it.
const Misconduct MISCONDUCTS[] = {
    {"Hangs", [] { return TestServer::Reply{.fault = Fault::Hang}; }},
    {"Drops", [] { return TestServer::Reply{.body = Plausible().body, .fault = Fault::Drop}; }},
    {"Untrusted", Plausible, false, false},
    {"Garbage", [] { return TestServer::Reply{std::string("\xFF\xFE{{0}\0%s<html>", 15)}; }, true},
    {"WrongTypes", [] { return TestServer::Reply{UnderEveryKey(R"({"id": [], "resource": 1, "dataVersion": "99"})")}; },
     true},
    {"DeepNesting",
     [] { return TestServer::Reply{UnderEveryKey(std::string(100'000, '[') + std::string(100'000, ']'))}; }, true},
    {"FarTooMuch", [] { return TestServer::Reply{Plausible().body + std::string(3'000'000, ' ')}; }},
};

class BadServerScenario : public OnlineScenario, public testing::WithParamInterface<Misconduct> {
protected:
    void SetUp() override {
        for (const char* call : {"user/register", "checkUpdate", "online_release", "event"}) {
            server->Route(std::string("/api/") + call, GetParam().reply());
        }
        // The base constructor has already named the server's certificate as trusted, so the
        // settings are written again without it.
        if (!GetParam().isTrusted) UseServer({});
    }
};

TEST_P(BadServerScenario, AFirstLaunchStartsInTimeAndALevelCanBeWon) {
    // These preferences take the place of the fixture's, which start at level index 4. That is why
    // one win leads to index 1 below, and not to 5.
    SetPreferences({{"coins", 345}});
    LaunchHere();
    // The ready is forced after five seconds, and then the splash fades.
    Script({"until Splash 0.1", "until !Splash 6", "ready"});
    Replay::WinCurrentLevel();
    Close();

    const Json saved = Preferences();
    EXPECT_EQ(saved["puzzleIdx"], 1);
    EXPECT_EQ(saved["coins"], 345);
    EXPECT_FALSE(saved.contains("TOKEN"));
    EXPECT_FALSE(saved.contains("cached_puzzles_rsp"));
    EXPECT_THAT(Journals::EventsIn(dataFolder.Read(CACHED_EVENTS)),
                testing::IsSupersetOf({"Game_enter", "Game_finish"}));
    // Without a trusted certificate the HTTPS connection fails before a request is sent, so the
    // server has seen nothing.
    EXPECT_EQ(server->Requests().empty(), !GetParam().isTrusted);
}

TEST_P(BadServerScenario, ARegisteredPlayerKeepsTheTokenAndABatchThatWasNotAccepted) {
    const std::string batch = R"({"clientTimestamp": 0, "uuid": "1b4e28ba-2fa1-41d2-883f-0016d3cca427", "events": [
        {"cliVer": "1.0.0", "createdAt": 1, "eventType": "Game_fail", "parameters": null}]})";
    // Writing the file before the launch makes the batch look like one that an earlier run had
    // under way.
    dataFolder.Write(EVENTS_IN_FLIGHT, batch);
    SetPreferences({{"TOKEN", TOKEN}});
    Launch();
    Script({"until Splash 0.1", "until !Splash 3"});
    Close();

    EXPECT_EQ(Preferences()["TOKEN"], TOKEN);
    // An accepted batch leaves the file empty. After any other answer it must hold the same text
    // to the byte, ready to be sent again.
    EXPECT_EQ(dataFolder.Read(EVENTS_IN_FLIGHT), GetParam().isHeard ? "" : batch);
}

// The names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Online, BadServerScenario, testing::ValuesIn(MISCONDUCTS),
                         [](const auto& test) { return test.param.name; });

}  // namespace
