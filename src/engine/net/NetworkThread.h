#pragma once

#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <curl/curl.h>

#include "engine/net/Job.h"

namespace Engine::Http {

/// Drives all transfers. Even curl's non-blocking calls can take several frames, reading certificates for one, which is
/// why they have a thread to themselves.
class NetworkThread {
public:
    NetworkThread() = default;
    /// Abandons the unfinished jobs.
    ~NetworkThread();
    NetworkThread(const NetworkThread&) = delete;
    NetworkThread& operator=(const NetworkThread&) = delete;

    void Add(std::shared_ptr<Job> job);

private:
    void Run(const std::stop_token& stop);
    void Serve(CURLM* multi, const std::stop_token& stop);
    void Wake();

    std::mutex _mutex;
    std::vector<std::shared_ptr<Job>> _incoming;
    /// Null while the thread sets up and tears down.
    CURLM* _multi = nullptr;
    std::jthread _thread{[this](const std::stop_token& stop) { Run(stop); }};
};

}  // namespace Engine::Http
