/*
 * Checks what the network client sends to a local test server and what it makes of the replies.
 * Get and Posted send a request, settle until it is over, and return the callback's outcome or the
 * request as the server saw it. Register runs the account start-up against a chosen reply, after
 * which the stored token should travel with calls to the game server.
 */
#include "engine/device/Device.h"
#include "services/server/ServerTest.h"

namespace {

using namespace Engine;
using testing::Contains;
using testing::IsSupersetOf;
using testing::Key;
using testing::Not;
using testing::Pair;

class ClientTest : public ServerTest {
protected:
    using Outcome = std::pair<bool, std::string>;

    static Outcome Get(const std::string& url) {
        // The preset text shows when the callback never ran, which a plain failure with an empty
        // reply would not. The callback writes to this local, so settling must come before the
        // return.
        Outcome outcome{false, "no callback"};
        Managers::Network()->GET(url, {}, [&](bool ok, const std::string& reply) { outcome = {ok, reply}; });
        Settle();
        return outcome;
    }

    TestServer::Request Posted(const std::string& url, const Json& body) {
        Managers::Network()->POST(url, body, {}, [](bool, const std::string&) {});
        Settle();
        return server.Requests().back();
    }

    // The manager reaches Started whether or not the reply held a usable token, so tests can pass
    // bad replies as well, and call this repeatedly.
    void Register(Reply reply) {
        server.Route("/api/user/register", std::move(reply));
        Managers::Account()->Startup();
        EXPECT_EQ(Managers::Account()->status(), ManagerStatus::Initializing);
        Settle();
        EXPECT_EQ(Managers::Account()->status(), ManagerStatus::Started);
    }
};

TEST_F(ClientTest, HeadersDescribeTheDevice) {
    // Each row gives the system's name, the expected client and the expected version. Android
    // keeps the part after the slash, the iPhone the number at the end, and a name of neither form
    // is passed on whole.
    const std::array<std::array<std::string, 3>, 3> systems{{{"Android OS 13 / API-33", "Android/7.1", "API-33"},
                                                             {"iPhone OS 17.2", "iOS/7.1", "17.2"},
                                                             {"Linux", "Linux/7.1", "Linux"}}};
    for (const auto& [system, client, version] : systems) {
        Device::Override({.operatingSystem = system, .region = "NL", .appVersion = "7.1"});
        Get("online_release");
        const TestServer::Request request = server.Requests().back();
        EXPECT_EQ(request.method + " " + request.target, "GET /api/online_release");
        const std::map<std::string, std::string> expected{
            {"Accept-Encording", "gzip"}, {"X-COUNTRY", "NL"}, {"X-CLIENT", client}, {"X-OS", version}};
        EXPECT_THAT(request.headers, IsSupersetOf(expected));
        EXPECT_THAT(request.headers, Not(Contains(Key(TOKEN_HEADER))));
    }
}

TEST_F(ClientTest, OnlyABodyThatSaysSomethingIsSent) {
    // An empty object counts as no body, so no content type is sent either.
    const TestServer::Request empty = Posted("call", Json::object());
    EXPECT_EQ(empty.method, "POST");
    EXPECT_EQ(empty.body, "");
    EXPECT_THAT(empty.headers, Not(Contains(Key("Content-Type"))));

    // The byte FF is not valid UTF-8 and arrives as the replacement character instead of failing
    // the call. The keys keep their order, "z" before "a".
    const TestServer::Request full = Posted("call", {{"z", "né\xFF"}, {"a", 1}});
    EXPECT_EQ(full.body, "{\"z\":\"né\uFFFD\",\"a\":1}");
    EXPECT_THAT(full.headers, Contains(Pair("Content-Type", "application/json")));
}

TEST_F(ClientTest, OnlyStatus200IsASuccess) {
    server.Route("/api/fine", Reply{"yes"});
    server.Route("/api/created", Reply{"yes", 201});
    EXPECT_EQ(Get("fine"), Outcome(true, "yes"));
    // Even another 2xx status fails, and its body is withheld from the callback.
    EXPECT_EQ(Get("created"), Outcome(false, ""));
    // One request for each call: the failed one was not repeated.
    EXPECT_EQ(server.Requests().size(), 2U);
}

TEST_F(ClientTest, TheTokenGoesToTheGameServerAloneAndNeverIntoTheLog) {
    Register({Json{{"token", TOKEN}}.dump()});
    TestServer stranger;
    server.Route("/api/echo", Reply{fmt::format("you are {0}, {0}", TOKEN)});
    server.Route("/api/away", Reply{.status = 302, .headers = {{"Location", stranger.Url("/there")}}});

    EXPECT_TRUE(Get("echo").first);
    EXPECT_THAT(server.Requests().back().headers, Contains(Pair(TOKEN_HEADER, TOKEN)));
    // The same server addressed by a full URL gets no token; only calls by relative name do.
    EXPECT_THAT(Posted(server.Url("/api/echo"), {}).headers, Not(Contains(Key(TOKEN_HEADER))));
    Get("away");
    // The redirect is followed, as `at` would throw without a request there, but the token stays
    // behind.
    EXPECT_THAT(stranger.Requests().at(0).headers, Not(Contains(Key(TOKEN_HEADER))));

    // Both echo replies are logged, each with its two occurrences of the token masked.
    EXPECT_EQ(log.Count("rsp:you are ***, ***"), 2);
    EXPECT_EQ(log.Count(TOKEN), 0);
}

TEST_F(ClientTest, ARegistrationWithoutAUsableTokenStoresNothing) {
    const std::string tooLong = Json{{"token", std::string(10'000, 'x')}}.dump();
    // In turn: a failed status, a reply that is not JSON, empty and blank tokens, Unicode spaces
    // included, wrong shapes, control characters, which have no place in a header, broken UTF-8
    // and an oversized token.
    for (const Reply& reply : std::vector<Reply>{{R"({"token": "abc"})", 500},
                                                 {"abc"},
                                                 {R"({"token": ""})"},
                                                 {R"({"token": "   "})"},
                                                 {R"({"token": " \u00a0\u2003\u3000 "})"},
                                                 {R"(["token", "abc"])"},
                                                 {R"({"token": ["abc"]})"},
                                                 {R"({"token": "abc\r\nX-Admin: 1"})"},
                                                 {R"({"token": "abc\u0000"})"},
                                                 {R"({"token": "abc\u0085"})"},
                                                 {"{\"token\": \"abc\xFF\"}"},
                                                 {tooLong}}) {
        Register(reply);
        // Stops at the first failure, since a token stored by one reply would still be there for
        // the next.
        ASSERT_FALSE(Preferences::Has("TOKEN")) << reply.body;
    }
    EXPECT_EQ(log.Count("abc"), 0);
}

TEST_F(ClientTest, ABlankStoredTokenIsNoSessionAndIsReplacedAtTheNextRegistration) {
    // A blank token can be in storage already, so the check on registration is not enough and
    // reading has to treat it as none.
    AccountManager::SetUserToken("   ");
    Get("online_release");
    EXPECT_THAT(server.Requests().back().headers, Not(Contains(Key(TOKEN_HEADER))));

    Register({Json{{"token", TOKEN}}.dump()});
    EXPECT_THAT(server.Requests("/api/user/register"), testing::SizeIs(1));
    Get("online_release");
    EXPECT_THAT(server.Requests().back().headers, Contains(Pair(TOKEN_HEADER, TOKEN)));
}

TEST_F(ClientTest, ACallbackIsDroppedWithItsOwner) {
    const Ref<SceneObject> owner = SceneObject::Create("Owner");
    Managers::Network()->GET("call", owner, [](bool, const std::string&) { ADD_FAILURE(); });
    // The owner goes after the request is made but before settling delivers the reply, so a
    // callback that still ran would fail the test.
    owner->DestroyNow();
    Settle();
}

}  // namespace
