/*
 * Runs one curl multi handle on its own thread. `Add` queues a job under the mutex and wakes the
 * thread, whose loop turns queued jobs into exchanges, moves data, delivers the results, drops
 * what is over and then sleeps in curl until there is traffic, a wake-up or a timeout.
 */
#include "engine/net/NetworkThread.h"

#include <algorithm>
#include <csignal>
#include <list>
#include <utility>

#include "engine/net/Exchange.h"

namespace Engine::Http {
namespace {

/// Bounds how long a cancelled transfer lingers.
constexpr int BUSY_WAIT_MILLISECONDS = 100;
constexpr int IDLE_WAIT_MILLISECONDS = 60'000;

/// A TLS write to a connection that the server has closed raises a signal that would end the game.
void BlockBrokenPipeSignal() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

void DeliverResults(CURLM* multi, std::list<Exchange>& exchanges) {
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi, &left)) {
        const auto sender = [message](const Exchange& exchange) { return exchange.Uses(message->easy_handle); };
        if (message->msg == CURLMSG_DONE)
            std::ranges::find_if(exchanges, sender)->OnTransferEnded(message->data.result);
    }
}

}  // namespace

NetworkThread::~NetworkThread() {
    // The stop must be requested before the wake-up, or the loop could wake, see no stop and sleep
    // again for up to a minute.
    _thread.request_stop();
    Wake();
}

void NetworkThread::Add(std::shared_ptr<Job> job) {
    {
        const std::scoped_lock lock(_mutex);
        _incoming.push_back(std::move(job));
    }
    Wake();
}

void NetworkThread::Wake() {
    // The lock keeps `Run` from withdrawing the handle and cleaning it up during the call. A
    // wake-up skipped because the handle is still null loses nothing, as `Serve` checks for a stop
    // and for new jobs before it first sleeps.
    const std::scoped_lock lock(_mutex);
    if (_multi != nullptr) curl_multi_wakeup(_multi);
}

void NetworkThread::Run(const std::stop_token& stop) {
    BlockBrokenPipeSignal();
    // Never undone: a name lookup that was left behind may outlive this thread.
    curl_global_init(CURL_GLOBAL_DEFAULT);
    CURLM* multi = curl_multi_init();
    const auto publish = [this](CURLM* value) {
        const std::scoped_lock lock(_mutex);
        _multi = value;
    };
    publish(multi);
    Serve(multi, stop);
    publish(nullptr);
    // The exchanges are local to `Serve`, so their curl handles are gone before the multi handle
    // they used.
    curl_multi_cleanup(multi);
}

void NetworkThread::Serve(CURLM* multi, const std::stop_token& stop) {
    std::list<Exchange> exchanges;
    while (!stop.stop_requested()) {
        std::unique_lock lock(_mutex);
        // The whole queue is taken at once, so `Add` never has to wait while curl works.
        auto incoming = std::exchange(_incoming, {});
        lock.unlock();
        for (std::shared_ptr<Job>& job : incoming) {
            if (!job->cancelled) exchanges.emplace_back(multi, std::move(job));
        }

        int running = 0;
        curl_multi_perform(multi, &running);
        DeliverResults(multi, exchanges);
        exchanges.remove_if([](const Exchange& exchange) { return exchange.IsOver(); });
        curl_multi_poll(multi, nullptr, 0, exchanges.empty() ? IDLE_WAIT_MILLISECONDS : BUSY_WAIT_MILLISECONDS,
                        nullptr);
    }
}

}  // namespace Engine::Http
