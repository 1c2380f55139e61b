#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Log.h"

/// Keeps what is logged while it lives.
class LogCapture {
public:
    LogCapture();

    std::vector<std::string> Lines() const;
    std::vector<std::string> Errors() const;
    /// How many lines contain the text.
    int Count(std::string_view text) const;

private:
    mutable std::mutex _mutex;
    std::vector<std::string> _lines;
    std::vector<std::string> _errors;
    Engine::Log::Listener _listener;
};
