/*
 * Turns the dictionary of tokens around, so that TrackEvent can find a name by its token and
 * journal both.
 */
#include "vendors/local/LocalAdjust.h"

#include "vendors/local/JournalLines.h"

LocalAdjust::LocalAdjust(const std::filesystem::path& folder, const OrderedDictionary<std::string, std::string>& tokens)
    : _journal(folder / "adjust.jsonl") {
    for (const auto& [name, token] : tokens) {
        _namesByToken.Set(token, name);
    }
}

void LocalAdjust::TrackEvent(std::string_view token, const CallbackParameters& parameters) {
    const std::string* name = _namesByToken.Find(std::string(token));
    // A token without a known name stands in as the event's name.
    JournalLines::Json line = JournalLines::Event(name != nullptr ? *name : token, parameters);
    line["token"] = token;
    _journal.Append(line);
}
