/*
 * Sends each line to a spdlog logger and then to the listeners, all under one mutex. A Listener
 * registers the address of its own callback and removes it when destroyed, which is why it cannot
 * be copied.
 */
#include "engine/core/Log.h"

#include <mutex>
#include <vector>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace Engine::Log {
namespace {

struct State {
    State() { logger.set_pattern("%H:%M:%S.%e %^%L%$ %v"); }

    std::mutex mutex;
    // This sink takes no lock of its own, so whoever logs must hold the mutex.
    spdlog::logger logger{"kestrane", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
    std::vector<const Listener::Callback*> listeners;
};

/// Never destroyed, so that the destructors of other statics can still log.
State& GetState() {
    static auto* state = new State;
    return *state;
}

spdlog::level::level_enum ToSpdlog(Level level) {
    switch (level) {
    case Level::Info: return spdlog::level::info;
    case Level::Warning: return spdlog::level::warn;
    default: return spdlog::level::err;
    }
}

}  // namespace

void Write(Level level, std::string_view line) {
    State& state = GetState();
    const std::scoped_lock lock(state.mutex);
    state.logger.log(ToSpdlog(level), spdlog::string_view_t(line.data(), line.size()));
    // The mutex is held here and is not recursive, so a callback must not log, nor create or
    // destroy a Listener.
    for (const Listener::Callback* listener : state.listeners) {
        (*listener)(level, line);
    }
}

void SetPrintedLevel(Level level) {
    GetState().logger.set_level(ToSpdlog(level));
}

Listener::Listener(Callback callback) : _callback(std::move(callback)) {
    const std::scoped_lock lock(GetState().mutex);
    GetState().listeners.push_back(&_callback);
}

Listener::~Listener() {
    // Waits for a Write in progress, so the callback is not destroyed while it runs.
    const std::scoped_lock lock(GetState().mutex);
    std::erase(GetState().listeners, &_callback);
}

}  // namespace Engine::Log
