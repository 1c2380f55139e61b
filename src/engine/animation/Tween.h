#pragma once

#include <functional>

#include "engine/animation/Ease.h"
#include "engine/core/Math.h"
#include "engine/scene/Sequence.h"

namespace Engine {

class TweenNode;

/// A handle to a value that changes over time by itself. Dropping the handle does not stop it; its owner's end does.
///
/// A tween reads its start value when it begins to play, after any delay. Calls on one that has ended do nothing.
/// A sequence can `co_await` it, and goes on when it has ended or been killed.
class Tween {
public:
    static constexpr int FOREVER = -1;
    enum class Loop { Restart, Yoyo };

    Tween() = default;

    /// Tweens anything of up to four numbers. `set` is called only while the owner lives.
    static Tween Value(Owner owner, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 to, float seconds);
    static Tween Float(Owner owner, std::function<float()> get, std::function<void(float)> set, float to,
                       float seconds);

    /// The default is OutQuad.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// With Yoyo every second loop runs backwards; a TweenSequence always restarts.
    Tween SetLoops(int loops, Loop kind = Loop::Restart) const;
    /// Jumps to this start value at once.
    Tween From(Vec4 value) const;
    Tween From(Vec3 value) const { return From(Vec4{value, 0}); }
    Tween From(float value) const { return From(Vec4{value}); }
    Tween OnComplete(std::function<void()> callback) const;
    /// Leaves it paused, and keeps it after it completes, for Restart to play.
    Tween Prepare() const;

    /// Goes back to the start value and plays again, delay included.
    void Restart() const;
    /// Ends it where it is, without completing.
    void Kill() const;
    /// Whether it has neither ended nor been killed.
    bool IsActive() const;

    WaitAwaiter operator co_await() const;

    static void KillAll();
    /// For the frame loop.
    static void AdvanceAll(float seconds);

protected:
    friend class TweenSequence;

    explicit Tween(Ref<TweenNode> node) : _node(node) {}

    Ref<TweenNode> _node;
};

/// Tweens and callbacks laid out on one timeline. It takes over the tweens put into it, which must be set up by then.
///
///     TweenSequence(this).Append(ScaleTo(coin, 1.4F, 0.15F)).Join(Fade(image, 0, 0.8F)).OnComplete(...);
class TweenSequence : public Tween {
public:
    explicit TweenSequence(Owner owner);

    /// Starts it when all that came before has ended.
    TweenSequence Append(const Tween& tween) const;
    /// Starts it together with what was appended last.
    TweenSequence Join(const Tween& tween) const;
    TweenSequence Insert(float atSeconds, const Tween& tween) const;
    TweenSequence AppendInterval(float seconds) const;
    TweenSequence AppendCallback(std::function<void()> callback) const;
    TweenSequence InsertCallback(float atSeconds, std::function<void()> callback) const;
};

}  // namespace Engine
