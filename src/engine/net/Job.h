#pragma once

#include <atomic>
#include <string>

#include "engine/net/HttpMessage.h"

namespace Engine::Http {

/// What a `Transfer` shares with the network thread. Until `finished` is set, all but the flags is that thread's.
struct Job {
    Request request;
    std::string extraCaFile;
    Reply reply;
    std::atomic<bool> cancelled = false;
    std::atomic<bool> finished = false;
    /// Whether a frame has seen `finished`. Main thread only.
    bool done = false;

    void Fail(std::string error) {
        reply = {.error = std::move(error)};
        finished = true;
    }
};

}  // namespace Engine::Http
