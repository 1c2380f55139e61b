/*
 * Checks requests on the main thread and hands the sound ones to the network thread as jobs. The
 * `Transfer`, the list of those under way and the network thread share each job, so dropping a
 * `Transfer` only sets a flag. `Poll` turns the network side's `finished` into `done`, which opens
 * the reply to the caller.
 */
#include "engine/net/Http.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <vector>

#include "engine/net/NetworkThread.h"
#include "engine/net/Origin.h"

namespace Engine::Http {
namespace {

std::string s_extraCaFile;
std::vector<std::shared_ptr<Job>> s_underWay;
std::unique_ptr<NetworkThread> s_network;

/// A line break would let a value smuggle in headers of its own.
bool HasControlCharacter(const Header& header) {
    return std::ranges::any_of(header.name + header.value, [](unsigned char letter) { return std::iscntrl(letter); });
}

/// Empty for a request that can be sent.
std::string_view FindFlaw(const Request& request) {
    if (!IsWebAddress(request.url)) return "Not an http or https address";
    if (std::ranges::any_of(request.headers, HasControlCharacter)) return "A header holds a control character";
    return {};
}

}  // namespace

Transfer::Transfer(Request request) : _job(std::make_shared<Job>()) {
    if (const std::string_view flaw = FindFlaw(request); !flaw.empty()) {
        _job->Fail(std::string(flaw));
        _job->done = true;
        return;
    }
    _job->request = std::move(request);
    // The job gets its own copy, so a later `SetExtraCaFile` cannot race with the network thread.
    _job->extraCaFile = s_extraCaFile;
    if (!s_network) s_network = std::make_unique<NetworkThread>();
    s_network->Add(_job);
    s_underWay.push_back(_job);
}

Transfer::~Transfer() {
    _job->cancelled = true;
}

bool Transfer::IsDone() const {
    return _job->done;
}

Reply& Transfer::Result() {
    if (!IsDone()) throw std::logic_error("the transfer is still under way");
    return _job->reply;
}

bool IsWebAddress(std::string_view url) {
    return Origin::Of(url).has_value();
}

void SetExtraCaFile(const std::filesystem::path& file) {
    s_extraCaFile = file.string();
}

bool Busy() {
    return !s_underWay.empty();
}

void Poll() {
    for (const std::shared_ptr<Job>& job : s_underWay) {
        // The erasure below goes by `done`, so a job that finishes just after this read stays
        // listed until the next call.
        job->done = job->finished;
    }
    std::erase_if(s_underWay, [](const std::shared_ptr<Job>& job) { return job->done || job->cancelled; });
}

void Shutdown() {
    // This joins the thread, so nothing else can write to a reply while the unfinished jobs are
    // failed below.
    s_network.reset();
    for (const std::shared_ptr<Job>& job : s_underWay) {
        if (!job->finished) job->Fail("The game is quitting");
    }
    Poll();
}

}  // namespace Engine::Http
