#pragma once

#include <chrono>
#include <memory>

#include <curl/curl.h>

#include "engine/net/Job.h"

namespace Engine::Http {

/// One job on the wire: its request and the redirects that follow. They are followed here and not by curl, which would
/// carry secret headers to any host. Network thread only.
class Exchange {
public:
    Exchange(CURLM* multi, std::shared_ptr<Job> job);
    ~Exchange();
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;

    bool Uses(const CURL* handle) const { return handle == _handle.get(); }
    bool IsOver() const { return _job->finished || _job->cancelled; }
    /// Finishes the job or follows a redirect.
    void OnTransferEnded(CURLcode result);

private:
    void Begin();
    void ConfigureHeaders();
    void Redirect(int status, const std::string& url);

    static size_t OnData(char* data, size_t size, size_t count, void* exchange);

    CURLM* _multi;
    std::shared_ptr<Job> _job;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _handle{curl_easy_init(), curl_easy_cleanup};
    std::chrono::steady_clock::time_point _started = std::chrono::steady_clock::now();
    int _redirects = 0;
};

}  // namespace Engine::Http
