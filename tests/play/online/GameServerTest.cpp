/*
 * Checks the traffic with the game server over several launches: registration, download of levels,
 * batches of events and the choice of language. Each test sets the replies, plays through launches
 * and restarts that log events, and then compares the recorded requests with the files on disk.
 * What one launch stores is what the next one starts from, so the order of launches, kills and
 * route changes matters.
 */
#include "engine/device/Device.h"
#include "play/online/OnlineScenario.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using GameServerScenario = OnlineScenario;

TEST_F(GameServerScenario, AFirstLaunchRegistersAndDownloadsLevelsThatOutlastTheServer) {
    ReleasePackage();
    Start({"--region", "CA", "--language", "fr"});
    // The width of 9 belongs to the released package, which shows that the level in play is the
    // downloaded one.
    EXPECT_EQ(Do("board")["puzzle"]["w"], RELEASED_WIDTH);
    Script({"swipe 0 north", "until WinPanel"});

    const TestServer::Request registration = server->Requests().at(0);
    EXPECT_EQ(registration.method + " " + registration.target, "POST /api/user/register");
    EXPECT_EQ(registration.body,
              fmt::format(R"({{"package_name":"{}","country":"CA"}})", Engine::Device::Info().packageIdentifier));
    EXPECT_EQ(server->Requests("/api/checkUpdate").at(0).target, "/api/checkUpdate?language=fr");
    EXPECT_EQ(server->Requests("/api/online_release").at(0).headers.at(TOKEN_HEADER), TOKEN);
    // The package is fetched from a URL named in the release record, and the session token must
    // not go along.
    EXPECT_FALSE(server->Requests("/puzzles").at(0).headers.contains(TOKEN_HEADER));

    // The counts stay at one after a second launch, because the token and the package were kept
    // from the first.
    Start();
    EXPECT_THAT(server->Requests("/api/user/register"), SizeIs(1));
    EXPECT_THAT(server->Requests("/puzzles"), SizeIs(1));

    // The settings still point at the server that is now gone, so this launch has only its stored
    // package to play from.
    Close();
    server.reset();
    Start();
    EXPECT_EQ(Do("board")["puzzle"]["w"], RELEASED_WIDTH);
    Script({"swipe 0 north", "until WinPanel"});
}

TEST_F(GameServerScenario, FiveEventsGoUpAsOneBatchAndARefusedBatchGoesFirstAgain) {
    server->Route(EVENT_PATH, Reply{.status = 503});
    Start({"--now", "1800000000"});
    // The launch logs one event and the three restarts make it four, one short of a batch. The
    // next restart completes it.
    Restart(3);
    EXPECT_THAT(server->Requests(EVENT_PATH), IsEmpty());
    Restart();
    const TestServer::Request refused = AwaitRequests(EVENT_PATH, 1).at(0);
    EXPECT_EQ(refused.headers.at(TOKEN_HEADER), TOKEN);
    EXPECT_THAT(Journals::EventsIn(refused.body),
                ElementsAre("Game_enter", "Game_replay", "Game_replay", "Game_replay", "Game_replay"));

    server->Route(EVENT_PATH, Reply{"{}"});
    // The refused batch goes up again and five new events form another, which with the refusal
    // makes three posts.
    Restart(5);
    const auto posts = AwaitRequests(EVENT_PATH, 3);
    ASSERT_THAT(posts, SizeIs(3));
    const Json first = Json::parse(posts[0].body);
    const Json again = Json::parse(posts[1].body);
    const Json next = Json::parse(posts[2].body);
    EXPECT_EQ(first["events"][0]["parameters"]["lv"], LEVEL);
    EXPECT_NEAR(first["clientTimestamp"].get<double>(), 1800000000, 60);
    // A batch keeps its uuid and events when it is sent again, and only the timestamp is taken
    // anew.
    EXPECT_EQ(again["uuid"], first["uuid"]);
    EXPECT_EQ(again["events"], first["events"]);
    EXPECT_GT(again["clientTimestamp"], first["clientTimestamp"]);
    EXPECT_NE(next["uuid"], first["uuid"]);
    EXPECT_THAT(next["events"], SizeIs(5));
}

TEST_F(GameServerScenario, AKillAtAnyStepLosesNoStoredEvent) {
    // While they collect.
    server->Route(EVENT_PATH, Reply{.fault = TestServer::Fault::Hang});
    // One launch and two restarts store three events, still too few to send.
    Start();
    Restart(2);
    Kill();
    EXPECT_THAT(Journals::EventsIn(dataFolder.Read(CACHED_EVENTS)), SizeIs(3));

    // While the batch is under way.
    Start();
    // This launch added the fourth event and the restart adds the fifth, so the batch is posted
    // and hangs.
    Do("tap RestartBtn");
    ASSERT_THAT(AwaitRequests(EVENT_PATH, 1), SizeIs(1));
    Kill();

    // After a refusal.
    server->Route(EVENT_PATH, Reply{.status = 500});
    Start();
    Kill();

    // After the acceptance.
    server->Route(EVENT_PATH, Reply{"{}"});
    Start();
    Kill();
    // One more launch after the acceptance shows that the batch is not sent a fifth time.
    Start();

    const auto posts = server->Requests(EVENT_PATH);
    std::vector<std::string> uuids;
    for (const TestServer::Request& post : posts) {
        EXPECT_THAT(Journals::EventsIn(post.body),
                    ElementsAre("Game_enter", "Game_replay", "Game_replay", "Game_enter", "Game_replay"));
        uuids.push_back(Json::parse(post.body)["uuid"]);
    }
    // The hung post, the refused one at the launch and at its level's start, and the accepted one.
    EXPECT_THAT(uuids, testing::AllOf(SizeIs(4), testing::Each(uuids.front())));
    // The three events are from the launches after the batch was formed: the refused one, the
    // accepted one and the last.
    EXPECT_THAT(Journals::EventsIn(dataFolder.Read(CACHED_EVENTS)),
                ElementsAre("Game_enter", "Game_enter", "Game_enter"));
    EXPECT_THAT(Journals::EventsIn(dataFolder.Read(EVENTS_IN_FLIGHT)), IsEmpty());
}

TEST_F(GameServerScenario, ChangingTheLanguageReloadsTheLevelInItAndIsRemembered) {
    Start();
    const Json level = Do("board")["puzzle"];
    Script({"tap SettingBtn", "wait 0.3", "tap Languagebtn", "wait 0.3", "tap LanguageItem#5", "until !SettingPanel",
            "ready"});
    // Only the language changes. The cars and the size of the level stay as they were.
    EXPECT_EQ(Do("board")["puzzle"], level);
    EXPECT_EQ(TextOf("Indicator"), "Уровень 5");

    Start();
    EXPECT_EQ(TextOf("Indicator"), "Уровень 5");
    // Index 0 is the call of the first launch, made before the language was changed.
    EXPECT_EQ(server->Requests("/api/checkUpdate").at(1).target, "/api/checkUpdate?language=ru");
}

}  // namespace
