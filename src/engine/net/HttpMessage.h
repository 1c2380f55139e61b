#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace Engine::Http {

enum class Method { Get, Post };

struct Header {
    std::string name;
    std::string value;
    /// A secret header stays behind when a redirect leads to another host, port or scheme.
    bool secret = false;
};

struct Request {
    Method method = Method::Get;
    std::string url;
    /// Sent in this order. No "Content-Type" is sent unless it is among them.
    std::vector<Header> headers;
    std::string body;
    /// Real seconds for the whole exchange, redirects included.
    float timeoutSeconds = 10.0F;
    /// A longer reply is a failure.
    size_t maxReplyBytes = size_t{1} << 20;
};

struct Reply {
    /// Zero when no complete reply came.
    int status = 0;
    std::string body;
    /// Why the exchange failed, or "HTTP 404" for any status but 200; else empty. Never holds a header's value.
    std::string error;

    /// A complete reply with status 200.
    bool Ok() const { return error.empty(); }
};

}  // namespace Engine::Http
