#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/core/Ref.h"

namespace Engine {

/// What a suspended sequence waits for. It goes on in the first later frame in which all of it holds.
struct Wait {
    double untilTime = 0;  ///< Game time.
    Owner untilGone;       ///< A tween or another sequence.
};

inline Wait NextFrame() {
    return {};
}
/// Seconds of game time.
Wait Seconds(double seconds);

class SequenceRunner;

/// A coroutine that runs over frames, started with Component::Run and ended with that component.
///
/// It can `co_await` NextFrame(), Seconds(s), a tween, a RunningSequence or another Sequence; to wait for a condition,
/// loop: `while (!IsReady()) co_await NextFrame();`. Take arguments by value, and never make one of a capturing lambda.
/// Keep lambdas out of `co_await` expressions too: g++ 12 destroys their captures twice.
class [[nodiscard]] Sequence {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    // The language fixes these names.
    struct promise_type {
        struct ResumeCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Coroutine self) const noexcept { return self.promise().caller; }
        };

        Sequence get_return_object() { return Sequence(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        ResumeCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { error = std::current_exception(); }

        SequenceRunner* runner = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;
    };

    Sequence(Sequence&& other) noexcept : _coroutine(std::exchange(other._coroutine, {})) {}
    Sequence& operator=(Sequence&&) = delete;
    ~Sequence() {
        if (_coroutine) _coroutine.destroy();
    }

    bool await_ready() const { return false; }
    Coroutine await_suspend(Coroutine caller) const;
    void await_resume() const;

private:
    friend class SequenceRunner;

    explicit Sequence(Coroutine coroutine) : _coroutine(coroutine) {}

    Coroutine _coroutine;
};

struct WaitAwaiter {
    bool await_ready() const { return false; }
    void await_suspend(Sequence::Coroutine waiting) const;
    void await_resume() const {}

    Wait wait;
};

inline WaitAwaiter operator co_await(Wait wait) {
    return {wait};
}

/// A handle to a sequence that has been started. Dropping it does not stop the sequence.
class RunningSequence {
public:
    RunningSequence() = default;

    bool IsRunning() const { return static_cast<bool>(_runner); }
    /// Safe from within the sequence itself, which then ends at its next wait.
    void Stop() const;
    WaitAwaiter operator co_await() const { return {{.untilGone = _runner}}; }

    static RunningSequence Start(Owner owner, Sequence sequence);
    /// For the frame loop: resumes the sequences whose wait is over.
    static void ResumeAll();
    /// For the frame loop: frees those that have ended or lost their owner.
    static void Sweep();

private:
    explicit RunningSequence(Owner runner) : _runner(runner) {}

    Owner _runner;
};

}  // namespace Engine
