/*
 * Runs coroutines in stretches between waits. Start puts a runner in a shared list and runs it at
 * once up to its first wait; ResumeAll later continues those that are due, and Sweep frees those
 * that are over. Stopping only marks a runner, so its coroutine frame outlives the call until
 * Sweep, which must therefore not run from inside a sequence.
 */
#include "engine/scene/Sequence.h"

#include <memory>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Guarded.h"

namespace Engine {

/// Drives one started sequence, with the sequences that it awaits.
class SequenceRunner : public Entity {
public:
    SequenceRunner(Owner owner, Sequence root) : _owner(owner), _root(std::move(root)), _waiting(_root._coroutine) {
        _root._coroutine.promise().runner = this;
    }

    bool IsOver() const { return !IsAlive() || !_owner; }
    // The frame must be strictly later: a sequence that suspends in frame 10 goes on in frame 11
    // at the earliest, even if its time has already come.
    bool IsDue() const {
        return Clock::FrameCount() > _suspendedInFrame && Clock::Time() >= _wait.untilTime && !_wait.untilGone;
    }

    void Stop() { Retire(); }

    void Suspend(std::coroutine_handle<> waiting, Wait wait) {
        _waiting = waiting;
        _wait = wait;
        _suspendedInFrame = Clock::FrameCount();
    }

    // Resumes the innermost waiting coroutine, which need not be the root. An error that reaches
    // the root is stored in its promise, and await_resume rethrows it inside Guarded.
    void Resume() {
        const Entity& owner = *_owner;
        _waiting.resume();
        if (!_root._coroutine.done()) return;
        Stop();
        Guarded(owner, [this] { _root.await_resume(); });
    }

private:
    Owner _owner;
    Sequence _root;
    std::coroutine_handle<> _waiting;
    Wait _wait;
    int64_t _suspendedInFrame = 0;
};

namespace {

/// Keeps a wait of a whole number of frames from lasting one more through rounding.
constexpr double TIME_SLACK = 1e-6;

std::vector<std::unique_ptr<SequenceRunner>>& Runners() {
    static auto* runners = new std::vector<std::unique_ptr<SequenceRunner>>;
    return *runners;
}

}  // namespace

Wait Seconds(double seconds) {
    return {.untilTime = Clock::Time() + seconds - TIME_SLACK};
}

// Returning the handle starts the awaited sequence in the same turn. It shares the caller's
// runner, so its waits suspend the whole chain.
Sequence::Coroutine Sequence::await_suspend(Coroutine caller) const {
    _coroutine.promise().runner = caller.promise().runner;
    _coroutine.promise().caller = caller;
    return _coroutine;
}

void Sequence::await_resume() const {
    if (_coroutine.promise().error) std::rethrow_exception(_coroutine.promise().error);
}

void WaitAwaiter::await_suspend(Sequence::Coroutine waiting) const {
    waiting.promise().runner->Suspend(waiting, wait);
}

RunningSequence RunningSequence::Start(Owner owner, Sequence sequence) {
    if (!owner) return {};
    SequenceRunner& runner = *Runners().emplace_back(std::make_unique<SequenceRunner>(owner, std::move(sequence)));
    runner.Resume();
    return RunningSequence(runner);
}

void RunningSequence::Stop() const {
    if (_runner) static_cast<SequenceRunner&>(*_runner).Stop();
}

void RunningSequence::ResumeAll() {
    // Sequences started on the way are appended, and have had their turn.
    const size_t count = Runners().size();
    // Walks by index because a resumed sequence may start another, and growing the list would
    // invalidate iterators.
    for (size_t index = 0; index < count; ++index) {
        SequenceRunner& runner = *Runners()[index];
        if (!runner.IsOver() && runner.IsDue()) runner.Resume();
    }
}

void RunningSequence::Sweep() {
    std::erase_if(Runners(), [](const auto& runner) { return runner->IsOver(); });
}

}  // namespace Engine
