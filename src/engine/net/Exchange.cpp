/*
 * Carries out one HTTP job on a curl multi handle and follows redirects itself instead of leaving
 * them to curl. The constructor sets the options that hold for every hop, and Begin sets those of
 * the current request and adds the handle. OnData collects the body, and OnTransferEnded, which
 * the owner of the multi handle has to call, either finishes the job or goes through Redirect back
 * to Begin. All hops share one handle, one time limit and one job.
 */
#include "engine/net/Exchange.h"

#include <algorithm>

#include <fmt/core.h>
#include <openssl/ssl.h>

#include "engine/net/Origin.h"

namespace Engine::Http {
namespace {

constexpr int MAX_REDIRECTS = 5;
constexpr int STATUS_OK = 200;
constexpr int STATUS_TEMPORARY_REDIRECT = 307;
constexpr int STATUS_PERMANENT_REDIRECT = 308;

bool IsContentType(const Header& header) {
    return curl_strequal(header.name.c_str(), "Content-Type") != 0;
}

/// curl's own option for a certificate file would replace the system's certificates, not add to them.
CURLcode TrustExtraCertificates(CURL* /*handle*/, void* context, void* file) {
    const int loaded = SSL_CTX_load_verify_file(static_cast<SSL_CTX*>(context), static_cast<const char*>(file));
    return loaded == 1 ? CURLE_OK : CURLE_SSL_CACERT_BADFILE;
}

}  // namespace

Exchange::Exchange(CURLM* multi, std::shared_ptr<Job> job) : _multi(multi), _job(std::move(job)) {
    CURL* handle = _handle.get();
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // Without this, ending a transfer waits for its name lookup, however long that takes.
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Exchange::OnData);
    // curl keeps this pointer, so the object has to stay at its address while the transfer runs.
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
    if (!_job->extraCaFile.empty()) {
        curl_easy_setopt(handle, CURLOPT_SSL_CTX_FUNCTION, &TrustExtraCertificates);
        // curl does not copy this string; the job, which is held for as long as the exchange,
        // keeps it alive.
        curl_easy_setopt(handle, CURLOPT_SSL_CTX_DATA, _job->extraCaFile.c_str());
    }
    Begin();
}

Exchange::~Exchange() {
    // A handle has to leave the multi before it is cleaned up, and the members are destroyed only
    // after this body.
    curl_multi_remove_handle(_multi, _handle.get());
}

void Exchange::Begin() {
    using namespace std::chrono;
    const Request& request = _job->request;
    // The start is not renewed for a redirect: with a limit of 30 seconds and 12 spent, the next
    // hop gets 18.
    const auto timeLeft = duration<float>(request.timeoutSeconds) - (steady_clock::now() - _started);

    CURL* handle = _handle.get();
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    // To curl, zero would mean no limit.
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, std::max<long>(1, duration_cast<milliseconds>(timeLeft).count()));
    if (request.method == Method::Post) {
        // The explicit size lets the body contain zero bytes. curl reads the body in place, so it
        // must not change during the transfer.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.data());
    } else {
        curl_easy_setopt(handle, CURLOPT_HTTPGET, 1L);
    }
    ConfigureHeaders();
    if (const CURLMcode result = curl_multi_add_handle(_multi, handle); result != CURLM_OK) {
        _job->Fail(curl_multi_strerror(result));
    }
}

void Exchange::ConfigureHeaders() {
    // To curl, "Name:" drops a header it would add by itself, and "Name;" sends an empty one.
    curl_slist* lines = curl_slist_append(nullptr, "Expect:");
    // Appending to a list that is not empty keeps its head, so the owner set here covers the lines
    // added later.
    _headers.reset(lines);
    const std::vector<Header>& headers = _job->request.headers;
    for (const Header& header : headers) {
        curl_slist_append(lines, (header.name + (header.value.empty() ? ";" : ": " + header.value)).c_str());
    }
    // For a POST curl would otherwise claim a form's content type by itself.
    if (std::ranges::none_of(headers, IsContentType)) curl_slist_append(lines, "Content-Type:");
    curl_easy_setopt(_handle.get(), CURLOPT_HTTPHEADER, lines);
}

void Exchange::OnTransferEnded(CURLcode result) {
    // Has to come first, since a redirect adds the same handle again and curl refuses one that is
    // still added.
    curl_multi_remove_handle(_multi, _handle.get());
    // OnData causes this error when the body would pass its limit.
    if (result == CURLE_WRITE_ERROR) return _job->Fail("The reply is too large");
    if (result != CURLE_OK) return _job->Fail(curl_easy_strerror(result));

    long status = 0;
    const char* redirect = nullptr;
    curl_easy_getinfo(_handle.get(), CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(_handle.get(), CURLINFO_REDIRECT_URL, &redirect);
    if (redirect != nullptr) return Redirect(static_cast<int>(status), redirect);

    _job->reply.status = static_cast<int>(status);
    // Any other status is an error, even 204, but the reply keeps its status and body.
    if (status != STATUS_OK) _job->reply.error = fmt::format("HTTP {}", status);
    _job->finished = true;
}

void Exchange::Redirect(int status, const std::string& url) {
    Request& request = _job->request;
    const auto from = Origin::Of(request.url);
    const auto to = Origin::Of(url);
    // Five redirects are followed, and the sixth fails.
    if (++_redirects > MAX_REDIRECTS) return _job->Fail("Too many redirects");
    if (!from || !to) return _job->Fail("Refused a redirect to an unusable address");
    if (from->IsSecure() && !to->IsSecure()) return _job->Fail("Refused a redirect from HTTPS to HTTP");

    // The other redirects ask for a GET, which would carry nothing of what was posted and still answer 200.
    const bool keepsMethod = status == STATUS_TEMPORARY_REDIRECT || status == STATUS_PERMANENT_REDIRECT;
    if (request.method == Method::Post && !keepsMethod) {
        return _job->Fail(fmt::format("Refused to repeat a POST as a GET after HTTP {}", status));
    }

    // Secret headers are erased from the job itself, so they stay gone even if a later redirect
    // leads back to the first origin.
    if (from != to) std::erase_if(request.headers, [](const Header& header) { return header.secret; });
    if (!keepsMethod) std::erase_if(request.headers, IsContentType);
    request.url = url;
    // Otherwise the redirect's own body would precede the real one and count towards the size
    // limit.
    _job->reply.body.clear();
    Begin();
}

size_t Exchange::OnData(char* data, size_t size, size_t count, void* exchange) {
    Job& job = *static_cast<Exchange*>(exchange)->_job;
    const size_t bytes = size * count;
    // Checked before appending, so the body never grows past the limit, even when the server
    // announces no length.
    if (job.reply.body.size() + bytes > job.request.maxReplyBytes) return CURL_WRITEFUNC_ERROR;
    job.reply.body.append(data, bytes);
    return bytes;
}

}  // namespace Engine::Http
