#pragma once

#include <fmt/core.h>

#include "levels/Release.h"
#include "levels/package/Package.h"
#include "play/support/Scenario.h"
#include "support/Journals.h"
#include "support/TestServer.h"

/// Plays against a game server and a feedback server on the loopback, over HTTPS.
class OnlineScenario : public Scenario {
protected:
    using Reply = TestServer::Reply;

    static constexpr const char* TOKEN = "token-1234";
    static constexpr const char* TOKEN_HEADER = "X-CLV-SESSION-TOKEN";
    static constexpr const char* SALT = "0123456789abcdef";
    static constexpr const char* FEEDBACK_PATH = "/api/v2/feedbackinsert";
    static constexpr int RELEASED_VERSION = 47;
    static constexpr int RELEASED_WIDTH = 9;
    static constexpr const char* EVENT_PATH = "/api/event";
    static constexpr const char* CACHED_EVENTS = "calvra_events.bytes";
    static constexpr const char* EVENTS_IN_FLIGHT = "calvra_events_reporting.bytes";
    /// Past the tutorial, and with a button that restarts it.
    static constexpr int LEVEL = 4;

    OnlineScenario() {
        SetPreferences({{"puzzleIdx", LEVEL}, {"completedClassicPuzzleCount", LEVEL}});
        UseServer(server->CertificateFile());
        server->Route("/api/user/register", Reply{Json{{"token", TOKEN}}.dump()});
    }

    void UseServer(const std::filesystem::path& trustedCertificate) {
        SetSettings({{"game_server", server->Url("/api/")},
                     {"feedback_url", server->Url(FEEDBACK_PATH)},
                     {"feedback_salt", SALT},
                     {"ca_file", trustedCertificate}});
    }

    /// Offers a package whose every level is won by driving its only car north.
    void ReleasePackage() {
        ReleasePackage({.Width = RELEASED_WIDTH, .Height = 6, .Cars = {CarData{.Position = {3, 1}}}});
    }

    /// Offers a package whose every level is that one.
    void ReleasePackage(const Puzzle& level) {
        const TempFolder folder;
        Levels::Package{{level}, {level}}.Write(folder.Path() / "package");
        const std::string bytes = folder.Read("package");
        server->Route("/puzzles", Reply{bytes});
        const std::string record = Levels::ReleaseRecord(bytes, server->Url("/puzzles"), RELEASED_VERSION);
        server->Route("/api/online_release", Reply{R"({"defaultPackage": )" + record + "}"});
    }

    void Start(const std::vector<std::string>& options = {}) {
        Launch(options);
        Script({"until Splash", "until !Splash", "ready"});
    }

    /// Logs "Game_replay", as a launch logs "Game_enter".
    void Restart(int times = 1) {
        for (int time = 0; time < times; ++time) {
            Script({"tap RestartBtn", "until LoadScenePanel", "until !LoadScenePanel", "ready"});
        }
    }

    /// Plays on until that many requests to the path have arrived.
    std::vector<TestServer::Request> AwaitRequests(const std::string& path, size_t count) {
        for (int tries = 0; tries < 100 && server->Requests(path).size() < count; ++tries) {
            Do("wait 0.1");
        }
        return server->Requests(path);
    }

    std::unique_ptr<TestServer> server = std::make_unique<TestServer>(TestServer::Scheme::Https);
};
