/*
 * Logs analytics events against a loopback server and checks what lands in the cache file, what is
 * posted to /api/event and how large each batch is. Events gather in CACHE; once a user token is
 * set, a batch goes up, and a copy on disk under IN_FLIGHT remains until the server accepts it.
 * Tests log events, call Settle so that pending requests are answered, then read the files or the
 * recorded requests.
 */
#include "services/server/CalvraAnalytics.h"
#include "services/server/ServerTest.h"
#include "support/FullDisk.h"

namespace {

using testing::ElementsAre;

constexpr const char* CACHE = "calvra_events.bytes";
constexpr const char* IN_FLIGHT = "calvra_events_reporting.bytes";

class EventUploadTest : public ServerTest {
protected:
    void SetUp() override {
        // The base class points BASE_URL at the test server, so it runs before Initialize.
        ServerTest::SetUp();
        server.Route("/api/event", Reply{"{}"});
        CalvraAnalytics::Initialize();
    }

    static void LogEvents(int count) {
        for (int event = 0; event < count; ++event) {
            CalvraAnalytics::LogEvent("Game_enter", {});
        }
    }

    Json Stored(const char* file) const { return Json::parse(dataFolder.Read(file)); }

    std::vector<size_t> BatchSizes() const {
        std::vector<size_t> sizes;
        for (const TestServer::Request& request : server.Requests("/api/event")) {
            sizes.push_back(Json::parse(request.body)["events"].size());
        }
        return sizes;
    }
};

TEST_F(EventUploadTest, TheCacheFileKeepsKeysAndValuesAsTheCollectorKnowsThem) {
    // The float 0.1F must come out as 0.1, not as its widened double 0.10000000149.
    CalvraAnalytics::LogEvent("Game_finish", {{"type", "boss"}, {"lv", 19}, {"duration", 0.1F}});
    LogEvents(1);

    const Json pack = Stored(CACHE);
    EXPECT_THAT(KeysOf(pack), ElementsAre("clientTimestamp", "events", "uuid"));
    EXPECT_EQ(pack["clientTimestamp"], 0);
    EXPECT_THAT(pack["uuid"].get<std::string>(), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_THAT(KeysOf(pack["events"][0]), ElementsAre("cliVer", "createdAt", "eventType", "parameters"));
    EXPECT_EQ(pack["events"][0]["parameters"].dump(), R"({"type":"boss","lv":19,"duration":0.1})");
    EXPECT_TRUE(pack["events"][1].at("parameters").is_null());
}

TEST_F(EventUploadTest, AFullCacheRefusesEventsButStillGoesUpOnceRegistered) {
    LogEvents(102);
    Settle();
    // The cache holds 101 events, so of 102 the last is refused and logged once. Without a token
    // nothing has been posted.
    EXPECT_EQ(Stored(CACHE)["events"].size(), 101U);
    EXPECT_EQ(log.Count("Too many events cached, ignore"), 1);
    EXPECT_THAT(BatchSizes(), ElementsAre());

    AccountManager::SetUserToken(TOKEN);
    // This event sets off the upload but is not in it: the batch has 101 events, not 102.
    LogEvents(1);
    Settle();
    EXPECT_THAT(BatchSizes(), ElementsAre(101));
}

TEST_F(EventUploadTest, OneBatchIsUnderWayAtATime) {
    AccountManager::SetUserToken(TOKEN);
    // The fifth event starts a batch of 5. The other 7 wait, and the answer alone does not send
    // them; the next event does, giving 7 + 1 = 8.
    LogEvents(12);
    Settle();
    EXPECT_THAT(BatchSizes(), ElementsAre(5));
    EXPECT_FALSE(std::filesystem::exists(dataFolder.Path() / IN_FLIGHT));

    LogEvents(1);
    Settle();
    EXPECT_THAT(BatchSizes(), ElementsAre(5, 8));
}

TEST_F(EventUploadTest, ABatchRedirectedToAGetStaysAndGoesAgain) {
    AccountManager::SetUserToken(TOKEN);
    server.Route("/api/accepted", Reply{"{}"});
    for (const int status : {301, 302, 303}) {
        server.Route("/api/event", Reply{.status = status, .headers = {{"Location", server.Url("/api/accepted")}}});
        // Five events start the first batch. Each later round adds one event, which triggers a
        // resend of the same 5.
        LogEvents(status == 301 ? 5 : 1);
        Settle();
        EXPECT_TRUE(std::filesystem::exists(dataFolder.Path() / IN_FLIGHT)) << status;
    }
    // The redirect must not be followed: a GET would drop the body, and its 200 would pass for an
    // accepted batch.
    EXPECT_THAT(server.Requests("/api/accepted"), testing::IsEmpty());

    server.Route("/api/event", Reply{"{}"});
    LogEvents(1);
    Settle();
    EXPECT_THAT(BatchSizes(), ElementsAre(5, 5, 5, 5));
    EXPECT_FALSE(std::filesystem::exists(dataFolder.Path() / IN_FLIGHT));
}

TEST_F(EventUploadTest, UnreadableFilesCountAsMissing) {
    AccountManager::SetUserToken(TOKEN);
    for (const char* content : {"", "{\"events\": [", "[]", R"({"clientTimestamp": 0, "events": [7], "uuid": null})"}) {
        dataFolder.Write(CACHE, content);
        dataFolder.Write(IN_FLIGHT, content);
        CalvraAnalytics::Initialize();
        LogEvents(1);
        Settle();
        // The size stays 1 in each round because the broken content is dropped and the new event
        // starts a fresh pack.
        EXPECT_EQ(Stored(CACHE)["events"].size(), 1U) << content;
    }
    EXPECT_THAT(BatchSizes(), ElementsAre());
}

TEST_F(EventUploadTest, EventsGoUpEvenWhenTheDiskIsFull) {
    AccountManager::SetUserToken(TOKEN);
    LogEvents(2);
    {
        const FullDisk fullDisk;
        LogEvents(3);
        Settle();
    }
    RunSeconds(5);
    // Initializing again stands for a restart. The batch was answered while the disk was full, so
    // it must not go up a second time.
    CalvraAnalytics::Initialize();
    Settle();
    EXPECT_THAT(BatchSizes(), ElementsAre(5));
}

}  // namespace
