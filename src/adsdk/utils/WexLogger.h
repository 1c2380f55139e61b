#pragma once

#include <atomic>
#include <string_view>

#include "engine/core/Log.h"

/// The ad bridge's debug log, which is silent until it is switched on. Safe on any thread.
namespace WexSdk::Scripts::Utils::WexLogger {

inline constexpr std::string_view SdkTag = "WEX_AD_SDK";
inline std::atomic<bool> LogEnabled = false;

inline void D(std::string_view message) {
    if (LogEnabled) Engine::Log::Info("Debug [{}] {}", SdkTag, message);
}

inline void E(std::string_view message) {
    D(message);
}

}  // namespace WexSdk::Scripts::Utils::WexLogger
