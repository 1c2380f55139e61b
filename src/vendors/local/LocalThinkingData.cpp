/*
 * Journals each event with the super properties of that moment, and each user property on a line
 * of its own. Start has to come before EnableAutoTrack, because it finds out whether the
 * installation is new. From then on the background signal drives OnBackground, which turns it into
 * start and end events.
 */
#include "vendors/local/LocalThinkingData.h"

#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/storage/Preferences.h"
#include "vendors/local/JournalLines.h"

using namespace Engine;

namespace {
constexpr std::string_view DISTINCT_ID_KEY = "thinkingdata_distinct_id";
}

LocalThinkingData::~LocalThinkingData() {
    // The journal still lives while this body runs, so a session in the foreground gets its end
    // line. Without EnableAutoTrack the state was never foreground, and nothing is written.
    OnBackground(true);
}

void LocalThinkingData::Start(const Project& /*project*/) {
    // This has to be asked before the id is set, since afterwards the key exists.
    _isNewInstallation = !Preferences::Has(DISTINCT_ID_KEY);
    if (_isNewInstallation) Preferences::SetString(DISTINCT_ID_KEY, NewGuid());
}

void LocalThinkingData::EnableAutoTrack(int events) {
    _automaticEvents = events;
    if (_isNewInstallation) TrackAutomatic(APP_INSTALL, "app_install");
    OnBackground(false);
    Runtime::OnBackground().Connect(this, &LocalThinkingData::OnBackground);
}

void LocalThinkingData::Track(std::string_view name, const AnalyticsParameters& properties) {
    if (_isLogEnabled) Log::Info("ThinkingData tracks {}", name);
    JournalLines::Json line = JournalLines::Event(name, properties);
    line["super_properties"] = JournalLines::ToObject(_superProperties);
    _journal.Append(line);
}

void LocalThinkingData::UserSet(const AnalyticsParameters& properties) {
    for (const auto& [name, value] : properties) {
        _journal.Append(JournalLines::UserProperty(name, JournalLines::ValueToJson()(value)));
    }
}

void LocalThinkingData::SetSuperProperties(const AnalyticsParameters& properties) {
    for (const auto& [name, value] : properties) {
        _superProperties.Set(name, value);
    }
}

std::string LocalThinkingData::DistinctId() {
    return Preferences::GetString(DISTINCT_ID_KEY);
}

void LocalThinkingData::OnBackground(bool isInBackground) {
    // The two flags have opposite senses, so equal values mean a change and unequal ones a repeat.
    // In the foreground (true), a report of true goes on to the end event, while false returns.
    // Start and end therefore alternate.
    if (_isInForeground != isInBackground) return;
    _isInForeground = !isInBackground;
    if (isInBackground) {
        TrackAutomatic(APP_END, "app_end");
    } else {
        TrackAutomatic(APP_START, "app_start");
    }
}

void LocalThinkingData::TrackAutomatic(AutoTrack event, std::string_view name) {
    // The mask only holds back the line; OnBackground has changed the state already.
    if ((_automaticEvents & event) != 0) _journal.Append({{"automatic", name}});
}
