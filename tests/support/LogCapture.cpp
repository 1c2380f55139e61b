/*
 * A listener may be called from other threads, so a mutex guards both lists, and readers get
 * copies.
 */
#include "support/LogCapture.h"

#include <algorithm>

LogCapture::LogCapture()
    : _listener([this](Engine::Log::Level level, std::string_view line) {
          const std::scoped_lock lock(_mutex);
          _lines.emplace_back(line);
          if (level == Engine::Log::Level::Error) _errors.emplace_back(line);
      }) {}

std::vector<std::string> LogCapture::Lines() const {
    const std::scoped_lock lock(_mutex);
    return _lines;
}

std::vector<std::string> LogCapture::Errors() const {
    const std::scoped_lock lock(_mutex);
    return _errors;
}

// Counts matching lines, not matches: a line holding the text twice adds one. Lines takes the
// lock, so none may be held here.
int LogCapture::Count(std::string_view text) const {
    const auto containsText = [text](const std::string& line) { return line.find(text) != std::string::npos; };
    return static_cast<int>(std::ranges::count_if(Lines(), containsText));
}
