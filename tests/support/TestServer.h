#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

/// A real web server on the loopback interface, which records what reaches it. A path without a route answers 404.
class TestServer {
public:
    enum class Scheme { Http, Https };
    enum class Fault {
        None,
        /// Says nothing until the server is destroyed.
        Hang,
        /// Closes the connection halfway through the body.
        Drop,
    };

    struct Request {
        std::string method;
        /// The path with its query.
        std::string target;
        std::map<std::string, std::string> headers;
        std::string body;
    };

    struct Reply {
        std::string body;
        int status = 200;
        std::map<std::string, std::string> headers;
        Fault fault = Fault::None;
    };

    /// Runs on a thread of the server.
    using Handler = std::function<Reply(const Request&)>;

    explicit TestServer(Scheme scheme = Scheme::Http);
    ~TestServer();

    /// Sets or replaces the answer to a path, for every method.
    void Route(const std::string& path, Handler handler);
    void Route(const std::string& path, Reply reply);

    /// As "https://127.0.0.1:40123" followed by the path.
    std::string Url(const std::string& path = {}) const;
    /// The self-signed certificate of an HTTPS server, which a client has to be told to trust.
    std::filesystem::path CertificateFile() const;
    /// In order of arrival; all of them, or those to one path.
    std::vector<Request> Requests(const std::string& path = {}) const;

private:
    struct State;
    std::unique_ptr<State> _state;
};
