#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/net/HttpMessage.h"

/// The HTTP and HTTPS client. The transfers run on a thread of their own, made at the first request, so neither a
/// launch nor a frame waits for the network. Certificates are verified, and no redirect leads from HTTPS to HTTP. A
/// POST follows only the redirects that keep it a POST (307 and 308); any other fails it. Main thread only.
namespace Engine::Http {

struct Job;

/// A request under way, for a sequence to poll. Dropping it cancels the request.
class Transfer {
public:
    /// A request that cannot be sent, such as one to an empty address, is done at once.
    explicit Transfer(Request request);
    ~Transfer();
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    bool IsDone() const;
    /// Throws `std::logic_error` before the transfer is done.
    Reply& Result();

private:
    std::shared_ptr<Job> _job;
};

/// Whether the text is a well-formed http or https address.
bool IsWebAddress(std::string_view url);
/// A PEM file of certificates to trust besides the system's, from the next request on. Empty for none.
void SetExtraCaFile(const std::filesystem::path& file);

/// Whether any transfer is under way.
bool Busy();
/// Once a frame: transfers become done here and nowhere else.
void Poll();
/// Fails whatever is under way, without waiting for any server.
void Shutdown();

}  // namespace Engine::Http
