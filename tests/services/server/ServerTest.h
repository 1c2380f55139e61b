#pragma once

#include <nlohmann/json.hpp>

#include "engine/net/Http.h"
#include "services/OnlineComponents.h"
#include "services/server/AccountManager.h"
#include "services/server/NetworkManager.h"
#include "services/server/UpdateManager.h"
#include "support/ShellTest.h"
#include "support/TestServer.h"

/// The managers of the server client, started while there was no server and then pointed at one on the loopback.
class ServerTest : public ShellTest {
protected:
    using Json = nlohmann::ordered_json;
    using Reply = TestServer::Reply;

    static constexpr const char* TOKEN = "s3cret-t0ken";
    static constexpr const char* TOKEN_HEADER = "X-CLV-SESSION-TOKEN";

    void SetUp() override {
        RegisterOnlineComponents();
        StartManagers<NetworkManager, AccountManager, UpdateManager>();
        Settle();
        Managers::Network()->BASE_URL = server.Url("/api/");
    }

    /// Runs until every request has been answered.
    static void Settle() {
        RunFrames(2);
        RunUntil([] { return !Engine::Http::Busy(); });
    }

    static std::vector<std::string> KeysOf(const Json& object) {
        std::vector<std::string> keys;
        for (const auto& member : object.items()) {
            keys.push_back(member.key());
        }
        return keys;
    }

    TestServer server;
};
