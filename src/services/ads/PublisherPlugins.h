#pragma once

#include <string>

// The calls into the publisher's plugins. Each throws when the build lacks the plugin, or the plugin throws.

namespace OpenAd {
/// Starts the app-open ads, with their unit on each mediation platform.
void InitOpenAdPlugin(const std::string& admobId, const std::string& maxId);
}  // namespace OpenAd

namespace TAPlugin {
/// Lets the publisher report to the game's ThinkingData project.
void Initialize(const std::string& appId);
}  // namespace TAPlugin

namespace CallBridge {
/// Answers the question that a plugin has just asked.
void SendIntResult(int value);
}  // namespace CallBridge
