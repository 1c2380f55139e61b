#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/net/Http.h"
#include "support/Eventually.h"
#include "support/TestServer.h"

namespace {

using namespace Engine;
using testing::HasSubstr;

class HttpClient : public testing::Test {
protected:
    ~HttpClient() override {
        Http::Shutdown();
        Http::SetExtraCaFile({});
    }

    static Http::Reply Fetch(Http::Request request) {
        Http::Transfer transfer(std::move(request));
        EXPECT_TRUE(Eventually([&] {
            Http::Poll();
            return transfer.IsDone();
        }));
        return transfer.Result();
    }

    static TestServer::Reply RedirectTo(const std::string& url, int status = 302) {
        return {.body = "moved", .status = status, .headers = {{"Location", url}}};
    }

    TestServer server;
};

TEST_F(HttpClient, SendsWhatItIsGivenAndNoMore) {
    using namespace std::string_literals;
    server.Route("/echo", [](const TestServer::Request& request) { return TestServer::Reply{request.body}; });

    const Http::Reply reply = Fetch({.method = Http::Method::Post,
                                     .url = server.Url("/echo?a=1"),
                                     .headers = {{"X-One", "1"}, {"Content-Type", "application/json"}},
                                     .body = "a\0b"s});
    EXPECT_TRUE(reply.Ok());
    EXPECT_EQ(reply.body, "a\0b"s);
    EXPECT_TRUE(Fetch({.method = Http::Method::Post, .url = server.Url("/echo")}).Ok());

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_EQ(requests[0].target, "/echo?a=1");
    EXPECT_EQ(requests[0].headers.at("X-One"), "1");
    EXPECT_EQ(requests[0].headers.at("Content-Type"), "application/json");
    EXPECT_EQ(requests[1].method, "POST");
    EXPECT_FALSE(requests[1].headers.contains("Content-Type"));
}

TEST_F(HttpClient, AnUnusableRequestFailsAtOnce) {
    const std::vector<Http::Request> requests = {
        {.url = ""},           {.url = "online_release"}, {.url = "file:///etc/passwd"},
        {.url = "ftp://host"}, {.url = "http://a b/"},    {.url = server.Url(), .headers = {{"X", "a\r\nY: b"}}}};
    for (const Http::Request& request : requests) {
        Http::Transfer transfer(request);
        ASSERT_TRUE(transfer.IsDone()) << request.url;
        EXPECT_FALSE(transfer.Result().Ok());
        EXPECT_FALSE(Http::Busy());
    }
}

TEST_F(HttpClient, AMisbehavingServerIsAFailure) {
    const std::vector<std::pair<TestServer::Reply, std::string>> cases = {
        {{.status = 201}, "HTTP 201"},
        {{.body = std::string(101, 'x')}, "too large"},
        {{.body = "half of this", .fault = TestServer::Fault::Drop}, "partial"},
        {RedirectTo("/"), "Too many redirects"},
        {RedirectTo("file:///etc/passwd"), "unusable address"}};
    for (const auto& [answer, error] : cases) {
        server.Route("/", answer);
        EXPECT_THAT(Fetch({.url = server.Url("/"), .maxReplyBytes = 100}).error, HasSubstr(error));
    }
    server.Route("/", {.fault = TestServer::Fault::Hang});
    EXPECT_THAT(Fetch({.url = server.Url("/"), .timeoutSeconds = 0.1F}).error, HasSubstr("Timeout"));
}

TEST_F(HttpClient, ASecretHeaderFollowsARedirectOnlyWithinItsOrigin) {
    TestServer other;
    server.Route("/first", RedirectTo("/second", 307));
    server.Route("/second", RedirectTo(other.Url("/third"), 308));
    other.Route("/third", {.body = "arrived"});

    const Http::Reply reply = Fetch({.method = Http::Method::Post,
                                     .url = server.Url("/first"),
                                     .headers = {{"X-Token", "hush", true}, {"X-Plain", "hello"}},
                                     .body = "form"});
    EXPECT_EQ(reply.body, "arrived");
    const TestServer::Request second = server.Requests("/second").at(0);
    EXPECT_EQ(second.body, "form");
    EXPECT_TRUE(second.headers.contains("X-Token"));
    const TestServer::Request third = other.Requests().at(0);
    EXPECT_EQ(third.method + " " + third.body, "POST form");
    EXPECT_TRUE(third.headers.contains("X-Plain"));
    EXPECT_FALSE(third.headers.contains("X-Token"));
}

TEST_F(HttpClient, APostIsNeverRepeatedAsAGet) {
    server.Route("/landing", {.body = "welcome"});
    for (const int status : {301, 302, 303}) {
        server.Route("/form", RedirectTo("/landing", status));
        EXPECT_THAT(Fetch({.method = Http::Method::Post, .url = server.Url("/form"), .body = "form"}).error,
                    HasSubstr(fmt::format("POST as a GET after HTTP {}", status)));
        EXPECT_EQ(Fetch({.url = server.Url("/form")}).body, "welcome") << status;
    }
    const auto landings = server.Requests("/landing");
    EXPECT_EQ(landings.size(), 3U);
    for (const TestServer::Request& landing : landings) {
        EXPECT_EQ(landing.method, "GET");
    }
}

TEST_F(HttpClient, HttpsNeedsATrustedCertificateAndNeverFallsBackToHttp) {
    TestServer secure(TestServer::Scheme::Https);
    secure.Route("/", {.body = "safe"});
    secure.Route("/down", RedirectTo(server.Url("/")));
    EXPECT_THAT(Fetch({.url = secure.Url("/")}).error, HasSubstr("certificate"));
    EXPECT_TRUE(secure.Requests().empty());

    Http::SetExtraCaFile(secure.CertificateFile());
    EXPECT_EQ(Fetch({.url = secure.Url("/")}).body, "safe");
    EXPECT_THAT(Fetch({.url = secure.Url("/down")}).error, HasSubstr("HTTPS to HTTP"));
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(HttpClient, AHangingRequestHoldsUpNeitherOthersNorQuitting) {
    server.Route("/hang", {.fault = TestServer::Fault::Hang});
    server.Route("/", {.body = "quick"});
    const Http::Request endless{.url = server.Url("/hang"), .timeoutSeconds = 3600};
    {
        const Http::Transfer dropped(endless);
        EXPECT_EQ(Fetch({.url = server.Url("/")}).body, "quick");
        EXPECT_TRUE(Http::Busy());
    }
    Http::Poll();
    EXPECT_FALSE(Http::Busy());

    Http::Transfer transfer(endless);
    ASSERT_TRUE(Eventually([&] { return server.Requests("/hang").size() == 2; }));
    Http::Shutdown();
    EXPECT_FALSE(transfer.Result().Ok());
}

}  // namespace
