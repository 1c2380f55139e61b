#pragma once

#include "vendors/AdjustClient.h"
#include "vendors/local/Journal.h"

/// Stands in for Adjust: it adds each event to "adjust.jsonl" in its folder, and sends nothing.
class LocalAdjust final : public AdjustClient {
public:
    /// The tokens, by event name, let it write a name beside each token.
    LocalAdjust(const std::filesystem::path& folder, const OrderedDictionary<std::string, std::string>& tokens);

    void TrackEvent(std::string_view token, const CallbackParameters& parameters) override;

private:
    Journal _journal;
    OrderedDictionary<std::string, std::string> _namesByToken;
};
