#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "play/soak/Holdings.h"
#include "shell/analytics/AnalyticsParameters.h"

/// Checks what must hold whatever the player does, and notes where the player has been. A check that fails throws.
class Auditor {
public:
    /// Opens the books of the running game, whose managers must be ready.
    Auditor();
    ~Auditor();
    Auditor(const Auditor&) = delete;
    Auditor& operator=(const Auditor&) = delete;

    void CheckFrame();
    /// For a level at rest. It lets coins that are still in the air land first.
    static void CheckAtRest();

    /// The names of the scenes and popups that have been up.
    const std::set<std::string>& Screens() const { return _screens; }
    /// How often each event was logged; the events about coins also count under their way, such as "token_get Box".
    const std::map<std::string, int>& Events() const { return _events; }

private:
    void CheckBooks();
    void CheckVideos();
    void CheckPopups();
    int Count(const std::string& event) const;

    Holdings _opening = Holdings::Now();
    int _coinsRewarded = 0;
    int _videosWatched = 0;
    int _framesSinceAd = 0;
    uint64_t _videoSubscription = 0;
    std::map<std::string, int> _events;
    std::set<std::string> _screens;
    std::function<void(std::string_view, const AnalyticsParameters&)> _gamesLogEvent;
};
