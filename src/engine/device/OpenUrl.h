#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

using UrlOpener = std::function<bool(const std::string& url)>;

/// Opens an http, https or market address outside the game. Any other is refused with a warning.
/// Returns whether the system took it.
bool OpenUrl(std::string_view url);
/// Replaces the system's opener, for tests and the scripted player; an empty one puts it back.
void SetUrlOpener(UrlOpener opener);

}  // namespace Engine
