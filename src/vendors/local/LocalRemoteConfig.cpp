/*
 * Holds two sets of text values under one mutex, the activated ones and the defaults, and looks in
 * the first before the second. Restore and FetchAndActivate both replace the activated set through
 * Activate, and a fetch that changes it also writes the file that Restore reads.
 */
#include "vendors/local/LocalRemoteConfig.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/WorkerPool.h"
#include "engine/storage/Files.h"

using namespace Engine;

namespace {
constexpr double FETCH_SECONDS = 0.1;
}

void LocalRemoteConfig::Restore() {
    try {
        if (const std::optional<std::string> text = Files::Read(_file)) {
            // Parsing and conversion throw before Activate is reached, so a bad file leaves the
            // active values as they were.
            Activate(nlohmann::json::parse(*text).get<Values>());
        }
    } catch (const std::exception& error) {
        Log::Warning("Ignoring {}: {}", _file.string(), error.what());
    }
}

void LocalRemoteConfig::SetDefaults(const RemoteValues& defaults) {
    const std::scoped_lock lock(_mutex);
    _defaults.clear();
    for (const auto& [key, value] : defaults) {
        _defaults.emplace(key, std::visit([](const auto& plain) { return fmt::to_string(plain); }, value));
    }
}

RemoteConfigClient::Settings LocalRemoteConfig::GetSettings() const {
    const std::scoped_lock lock(_mutex);
    return _settings;
}

void LocalRemoteConfig::SetSettings(const Settings& settings, std::function<void()> onDone) {
    const std::scoped_lock lock(_mutex);
    _settings = settings;
    WorkerPool::Run(std::move(onDone));
}

void LocalRemoteConfig::FetchAndActivate(std::function<void()> onDone) {
    WorkerPool::RunAfter(FETCH_SECONDS, [self = shared_from_this(), onDone = std::move(onDone)] {
        const bool isNew = self->Activate(self->_served);
        // Activate has released the mutex by now, so the callback can call GetValue and gets the
        // new values. The file comes after it, to spare the caller the wait.
        onDone();
        if (isNew) Files::Write(self->_file, nlohmann::json(self->_served).dump());
    });
}

std::string LocalRemoteConfig::GetValue(std::string_view key) const {
    const std::scoped_lock lock(_mutex);
    for (const Values* values : {&_active, &_defaults}) {
        // The search goes by key, so an active value hides the default even when its text is
        // empty.
        if (const auto found = values->find(key); found != values->end()) return found->second;
    }
    return {};
}

bool LocalRemoteConfig::Activate(const Values& values) {
    const std::scoped_lock lock(_mutex);
    // The exchange returns the old values: going from {} to {a: 1} gives true, and the same values
    // again give false.
    return std::exchange(_active, values) != values;
}
