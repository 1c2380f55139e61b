/*
 * Picks a clip from a list of states when a trigger is set, and plays it through the base class.
 * Triggers gather until the next update, which uses them up; integers keep their values.
 */
#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/animation/Clip.h"
#include "engine/assets/Archive.h"
#include "engine/assets/Properties.h"

namespace Engine {

int Animator::ParameterId(std::string_view name) {
    static std::map<std::string, int, std::less<>> ids;
    // Numbers are given in order of first use: the first name gets 0, the next 1. A known name
    // keeps its number, and all animators share the table.
    return ids.emplace(name, ids.size()).first->second;
}

void Animator::State::Configure(const Properties& settings) {
    trigger = ParameterId(settings["trigger"].As<std::string>());
    clip = settings["clip"].As<std::shared_ptr<const Clip>>();
    for (const Properties& condition : settings["when"].Entries()) {
        integers[ParameterId(condition.Key())] = condition.As<int>();
    }
}

void Animator::Configure(const Properties& settings) {
    ClipPlayer::Configure(settings);
    settings.Read("states", _states);
}

bool Animator::IsCalledFor(const State& state) {
    // An integer that was never set is created here as 0, so a condition on 0 holds from the
    // start.
    const auto holds = [this](const auto& condition) { return _integers[condition.first] == condition.second; };
    return _triggers.contains(state.trigger) && std::ranges::all_of(state.integers, holds);
}

void Animator::OnUpdate() {
    if (_triggers.empty()) return;
    const auto chosen = std::ranges::find_if(_states, [this](const State& state) { return IsCalledFor(state); });
    // Cleared even when no state matches, so a trigger does not wait for its integers to fit
    // later.
    _triggers.clear();
    if (chosen == _states.end()) return;
    // Stopping first puts back what the last clip had moved and this one leaves alone.
    Stop();
    // Unlike Play, this restarts a clip that is already running.
    Begin(chosen->clip);
}

}  // namespace Engine
