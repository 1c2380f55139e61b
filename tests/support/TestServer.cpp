/*
 * Runs an httplib server on a thread of its own, with a fresh self-signed certificate for HTTPS.
 * Each GET or POST passes through State::Answer, which records it and finds the reply, and then
 * State::Send, which writes the reply or acts out its fault. The test's thread and the server's
 * threads share the routes and the recorded requests under one mutex. The constructor returns only
 * once the server is running, and the destructor frees hanging replies before it joins the thread.
 */
#include "support/TestServer.h"

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <fmt/core.h>
#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include "support/TempFolder.h"

namespace {

constexpr const char* HOST = "127.0.0.1";
constexpr const char* CONTENT_TYPE = "application/octet-stream";
constexpr long CERTIFICATE_SECONDS = 3600;
constexpr int NOT_FOUND = 404;
constexpr std::chrono::milliseconds NAP{2};

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// The subject is also the issuer, which makes the certificate self-signed. Signing comes last,
// because the signature covers all the fields set before it.
Owned<X509> SelfSign(EVP_PKEY* key) {
    Owned<X509> certificate(X509_new(), X509_free);
    X509* raw = certificate.get();
    X509_set_version(raw, X509_VERSION_3);
    // Valid from an hour ago until an hour from now, so a small difference between clocks does no
    // harm.
    X509_gmtime_adj(X509_getm_notBefore(raw), -CERTIFICATE_SECONDS);
    X509_gmtime_adj(X509_getm_notAfter(raw), CERTIFICATE_SECONDS);
    X509_set_pubkey(raw, key);
    X509_NAME* name = X509_get_subject_name(raw);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(HOST), -1, -1, 0);
    X509_set_issuer_name(raw, name);
    // A client that connects by IP address checks it against this extension, not against a DNS
    // name.
    const Owned<X509_EXTENSION> address(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, fmt::format("IP:{}", HOST).c_str()),
        X509_EXTENSION_free);
    X509_add_ext(raw, address.get(), -1);
    X509_sign(raw, key, EVP_sha256());
    return certificate;
}

std::unique_ptr<httplib::Server> MakeHttpsServer(const std::filesystem::path& certificateFile) {
    const Owned<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const Owned<X509> certificate = SelfSign(key.get());
    // Freeing the BIO at the end of the function closes the file, so the certificate is fully
    // written before a client is given its path.
    const Owned<BIO> file(BIO_new_file(certificateFile.c_str(), "w"), BIO_free_all);
    PEM_write_bio_X509(file.get(), certificate.get());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

// Without a query, find gives npos and substr keeps the whole target; "/a?b=1" becomes "/a".
std::string PathOf(const TestServer::Request& request) {
    return request.target.substr(0, request.target.find('?'));
}

}  // namespace

struct TestServer::State {
    Reply Answer(const httplib::Request& incoming) {
        const Request request{
            incoming.method, incoming.target, {incoming.headers.begin(), incoming.headers.end()}, incoming.body};
        std::unique_lock lock(mutex);
        requests.push_back(request);
        // An unknown path yields an empty handler, which becomes the 404 below. The handler is
        // copied so that it can run after the lock is released, when it may itself call Route or
        // Requests, and when another thread may replace the route.
        const Handler handler = routes[PathOf(request)];
        lock.unlock();
        return handler ? handler(request) : Reply{.status = NOT_FOUND};
    }

    void Send(const Reply& reply, httplib::Response& response) const {
        // Polls the flag that the destructor sets; without that flag, a hanging reply would keep
        // its server thread busy for ever.
        while (reply.fault == Fault::Hang && !stopping) {
            std::this_thread::sleep_for(NAP);
        }
        response.status = reply.status;
        response.headers.insert(reply.headers.begin(), reply.headers.end());
        if (reply.fault != Fault::Drop) return response.set_content(reply.body, CONTENT_TYPE);

        // The announced length is one more than the body, so even an empty body is incomplete. A
        // body of 10 bytes announces 11, sends 5, and then returning false breaks off the
        // connection.
        const auto sendHalf = [body = reply.body](size_t /*offset*/, size_t /*length*/, httplib::DataSink& sink) {
            sink.write(body.data(), body.size() / 2);
            return false;
        };
        response.set_content_provider(reply.body.size() + 1, CONTENT_TYPE, sendHalf);
    }

    TempFolder folder;
    std::unique_ptr<httplib::Server> server;
    std::string origin;
    std::thread thread;
    std::atomic<bool> stopping = false;
    std::mutex mutex;
    std::map<std::string, Handler> routes;
    std::vector<Request> requests;
};

TestServer::TestServer(Scheme scheme) : _state(std::make_unique<State>()) {
    State& state = *_state;
    state.server = scheme == Scheme::Https ? MakeHttpsServer(CertificateFile()) : std::make_unique<httplib::Server>();
    const auto serve = [&state](const httplib::Request& request, httplib::Response& response) {
        state.Send(state.Answer(request), response);
    };
    state.server->Get(".*", serve).Post(".*", serve);
    // A connection kept alive would hold up the server's end.
    state.server->set_keep_alive_max_count(1);

    const int port = state.server->bind_to_any_port(HOST);
    if (port < 0) throw std::runtime_error("cannot listen on the loopback interface");
    state.origin = fmt::format("{}://{}:{}", scheme == Scheme::Https ? "https" : "http", HOST, port);
    // A developer's proxy cannot reach this server.
    setenv("no_proxy", HOST, 1);
    state.thread = std::thread([&state] { state.server->listen_after_bind(); });
    // httplib's stop acts on a running server, so a test that ended before this point was reached
    // could wait for ever in the join.
    while (!state.server->is_running()) {
        std::this_thread::sleep_for(NAP);
    }
}

TestServer::~TestServer() {
    // Set before stop and join, because the listening thread ends only after its workers have
    // finished.
    _state->stopping = true;
    _state->server->stop();
    _state->thread.join();
}

void TestServer::Route(const std::string& path, Handler handler) {
    const std::scoped_lock lock(_state->mutex);
    _state->routes[path] = std::move(handler);
}

void TestServer::Route(const std::string& path, Reply reply) {
    Route(path, [reply = std::move(reply)](const Request& /*request*/) { return reply; });
}

std::string TestServer::Url(const std::string& path) const {
    return _state->origin + path;
}

std::filesystem::path TestServer::CertificateFile() const {
    return _state->folder.Path() / "certificate.pem";
}

std::vector<TestServer::Request> TestServer::Requests(const std::string& path) const {
    const std::scoped_lock lock(_state->mutex);
    std::vector<Request> requests = _state->requests;
    if (!path.empty()) std::erase_if(requests, [&](const Request& request) { return PathOf(request) != path; });
    return requests;
}
