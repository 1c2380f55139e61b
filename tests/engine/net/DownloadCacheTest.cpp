#include <gmock/gmock.h>

#include "engine/core/WorkerPool.h"
#include "engine/net/DownloadCache.h"
#include "engine/net/Http.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "support/Eventually.h"
#include "support/TempFolder.h"
#include "support/TestServer.h"

namespace {

using namespace Engine;
using DownloadCache::Outcome;
using DownloadCache::Request;
namespace fs = std::filesystem;

class Downloads : public testing::Test {
protected:
    Downloads() {
        WorkerPool::Start();
        DataFolder::Open(folder.Path());
    }
    ~Downloads() override {
        Http::Shutdown();
        WorkerPool::Shutdown();
        DataFolder::Close();
    }

    Request Publish(const std::string& content) {
        server.Route("/" + content, {.body = content});
        return {
            .url = server.Url("/" + content), .name = "pack", .hash = Hash128::Compute(content), .crc = Crc32(content)};
    }

    static Outcome Fetch(Request request) {
        DownloadCache::Download download(std::move(request));
        EXPECT_TRUE(Eventually([&] {
            Http::Poll();
            return download.IsDone();
        }));
        return download.Result();
    }

    long FileCount() const {
        return std::ranges::count_if(fs::recursive_directory_iterator(folder.Path()),
                                     [](const fs::directory_entry& entry) { return entry.is_regular_file(); });
    }

    TempFolder folder;
    TestServer server;
};

TEST_F(Downloads, AHitNeedsNoNetworkAndADamagedFileIsFetchedAgain) {
    const Request request = Publish("levels");
    const Outcome first = Fetch(request);
    EXPECT_EQ(Files::Read(first.file), "levels");
    EXPECT_EQ(first.downloadedBytes, 6U);

    const Outcome hit = Fetch(request);
    EXPECT_EQ(hit.file, first.file);
    EXPECT_EQ(hit.downloadedBytes, 0U);
    EXPECT_EQ(server.Requests().size(), 1U);

    Files::Write(first.file, "bevels");
    EXPECT_EQ(Files::Read(Fetch(request).file), "levels");
}

TEST_F(Downloads, ABadDownloadIsNotKeptAndHarmsNoOther) {
    const Outcome good = Fetch(Publish("good"));
    const std::vector<std::function<void(Request&)>> flaws = {
        [](Request& request) { ++request.crc; },
        [](Request& request) { request.maxBytes = 2; },
        [](Request& request) { request.url += "-missing"; },
        [](Request& request) { request.name = "../pack"; },
        [](Request& request) { request.name = ".."; },
        [](Request& request) { request.validator = [](const fs::path& file) { return Files::Read(file) != "bad"; }; },
        [](Request& request) { request.validator = [](const fs::path&) -> bool { throw std::runtime_error("no"); }; },
        [](Request& request) { request.hash = Hash128::Compute("good"), request.crc = 0; }};
    for (size_t index = 0; index < flaws.size(); ++index) {
        Request request = Publish("bad");
        flaws[index](request);
        EXPECT_FALSE(Fetch(request).Ok()) << index;
        ASSERT_TRUE(Eventually([&] { return FileCount() == 1; })) << index;
    }
    EXPECT_EQ(Files::Read(good.file), "good");
}

TEST_F(Downloads, VersionsAreRemovedByNameOnly) {
    folder.Write("preferences.json", "{}");
    const Outcome older = Fetch(Publish("older"));
    const Outcome newer = Fetch(Publish("newer"));

    DownloadCache::RemoveAllVersions("..");
    DownloadCache::RemoveAllVersions("other");
    DownloadCache::RemoveOtherVersions("pack", Hash128::Compute("newer"));
    EXPECT_FALSE(fs::exists(older.file));
    EXPECT_TRUE(fs::exists(newer.file));

    DownloadCache::RemoveAllVersions("pack");
    EXPECT_EQ(FileCount(), 1);
}

}  // namespace
