#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>

#include "vendors/RemoteConfigClient.h"

/// Stands in for the remote configuration. A fetch takes a moment and brings the values that it was made with; what is
/// activated is kept in a file for the next launch. As a fetch costs nothing here, the minimum interval holds none
/// back.
class LocalRemoteConfig final : public RemoteConfigClient, public std::enable_shared_from_this<LocalRemoteConfig> {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    LocalRemoteConfig(std::filesystem::path file, Values served) : _file(std::move(file)), _served(std::move(served)) {}

    /// Reads what an earlier launch activated. For a worker.
    void Restore();

    void SetDefaults(const RemoteValues& defaults) override;
    Settings GetSettings() const override;
    void SetSettings(const Settings& settings, std::function<void()> onDone) override;
    void FetchAndActivate(std::function<void()> onDone) override;
    std::string GetValue(std::string_view key) const override;

private:
    static constexpr int64_t DEFAULT_TIMEOUT_MILLISECONDS = 60'000;

    /// Tells whether that changed anything.
    bool Activate(const Values& values);

    const std::filesystem::path _file;
    const Values _served;
    mutable std::mutex _mutex;
    Values _defaults;
    Values _active;
    Settings _settings{.fetchTimeoutMilliseconds = DEFAULT_TIMEOUT_MILLISECONDS};
};
