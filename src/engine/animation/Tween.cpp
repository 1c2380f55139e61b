/*
 * Keeps the list of nodes that play by themselves and drives them once a frame. Tween's factories
 * add a node and hand out a reference to it, through which the other calls change it. AdvanceAll
 * adds up each node's time, seeks it there and then drops those that are done. A TweenSequence
 * moves nodes out of the list into its timeline, which drives them from then on.
 */
#include "engine/animation/Tween.h"

#include <algorithm>

#include "engine/animation/TweenNode.h"
#include "engine/core/Guarded.h"

namespace Engine {
namespace {

/// A node that plays by itself, rather than on a timeline.
struct Playing {
    std::unique_ptr<TweenNode> node;  ///< Null once a timeline has taken it over.
    // Counts from the start with the delay included; Seek takes the delay off.
    double time = 0;
    bool isPaused = false;
    bool isKept = false;
};

std::vector<Playing>& AllPlaying() {
    // Never destroyed, so what the callbacks hold is not torn down among other statics at exit.
    static auto* playing = new std::vector<Playing>;
    return *playing;
}

template <class Node>
Node& Play(Owner owner) {
    // The node has its own allocation, so this reference survives when the list grows and moves
    // its entries.
    return static_cast<Node&>(*AllPlaying().emplace_back(std::make_unique<Node>(owner)).node);
}

// The result is good only until the list next changes. A node inside a timeline is not found, so
// Prepare and Restart leave it alone.
Playing* FindPlaying(Ref<TweenNode> node) {
    if (!node) return nullptr;
    // The one asked for was nearly always made a moment ago.
    const auto found = std::find_if(AllPlaying().rbegin(), AllPlaying().rend(),
                                    [target = node.Get()](const Playing& entry) { return entry.node.get() == target; });
    return found != AllPlaying().rend() ? &*found : nullptr;
}

template <class Node>
Node* As(Ref<TweenNode> node) {
    return dynamic_cast<Node*>(node.Get());
}

}  // namespace

Tween Tween::Value(Owner owner, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 to, float seconds) {
    if (!owner) return {};
    auto& node = Play<ValueNode>(owner);
    node.get = std::move(get);
    node.set = std::move(set);
    node.to = to;
    node.seconds = seconds;
    return Tween(node);
}

Tween Tween::Float(Owner owner, std::function<float()> get, std::function<void(float)> set, float to, float seconds) {
    return Value(
        owner, [get = std::move(get)] { return Vec4{get()}; }, [set = std::move(set)](Vec4 value) { set(value.x); },
        Vec4{to}, seconds);
}

Tween Tween::SetEase(Ease ease) const {
    if (auto* node = As<ValueNode>(_node)) node->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (_node) _node->delay = seconds;
    return *this;
}

Tween Tween::SetLoops(int loops, Loop kind) const {
    if (!_node) return *this;
    // A negative count never equals the number of loops played, which is what makes FOREVER
    // endless.
    _node->loops = loops == 0 ? 1 : loops;
    _node->isYoyo = kind == Loop::Yoyo && As<ValueNode>(_node) != nullptr;
    return *this;
}

Tween Tween::From(Vec4 value) const {
    if (auto* node = As<ValueNode>(_node)) {
        // With a start already set, the first step does not call the getter. Rewind then writes
        // the value out, even during a delay or pause.
        node->from = value;
        node->Rewind();
    }
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    if (_node) _node->onComplete = std::move(callback);
    return *this;
}

Tween Tween::Prepare() const {
    if (Playing* playing = FindPlaying(_node)) playing->isPaused = playing->isKept = true;
    return *this;
}

void Tween::Restart() const {
    if (Playing* playing = FindPlaying(_node)) {
        // Time has to go back together with the node, or the next frame would seek straight to the
        // old time.
        playing->time = 0;
        playing->isPaused = false;
        _node->Rewind();
    }
}

void Tween::Kill() const {
    if (_node) _node->Kill();
}

bool Tween::IsActive() const {
    return _node && !_node->IsOver();
}

WaitAwaiter Tween::operator co_await() const {
    return {{.untilGone = _node}};
}

void Tween::KillAll() {
    // Only marks the nodes and leaves the list as it is, so a callback may call this while
    // AdvanceAll is walking it.
    for (const Playing& playing : AllPlaying()) {
        if (playing.node) playing.node->Kill();
    }
}

void Tween::AdvanceAll(float seconds) {
    // Callbacks may start tweens, which moves the list; those begin in the next frame.
    const size_t count = AllPlaying().size();
    for (size_t index = 0; index < count; ++index) {
        Playing& playing = AllPlaying()[index];
        TweenNode* node = playing.node.get();
        if (node == nullptr || playing.isPaused) continue;
        playing.time += seconds;
        // Captures the node and a copy of the time, because `playing` dangles once a callback adds
        // a tween.
        Guarded(*node, [node, time = playing.time] { node->Seek(time); });
    }
    // Waits until the loop is over so that the indices hold. A kept tween stays after completing,
    // until it is killed or its owner ends.
    std::erase_if(AllPlaying(), [](const Playing& playing) {
        return !playing.node || playing.node->IsOver() || (playing.node->IsComplete() && !playing.isKept);
    });
}

TweenSequence::TweenSequence(Owner owner) : Tween(Play<TimelineNode>(owner)) {}

TweenSequence TweenSequence::Append(const Tween& tween) const {
    // The empty interval moves the joining point to the present end. On a timeline of 0.5 seconds,
    // a tween of 0.3 starts at 0.5 and makes it 0.8 long; a Join after that starts at 0.5 too.
    return AppendInterval(0).Join(tween);
}

TweenSequence TweenSequence::Join(const Tween& tween) const {
    const auto* timeline = As<TimelineNode>(_node);
    return Insert(timeline != nullptr ? timeline->lastAppendedAt : 0, tween);
}

TweenSequence TweenSequence::Insert(float atSeconds, const Tween& tween) const {
    auto* timeline = As<TimelineNode>(_node);
    Playing* playing = FindPlaying(tween._node);
    // Leaves a null entry behind, which AdvanceAll skips and then erases. A tween can go into one
    // timeline only, as it is not found a second time.
    if (timeline != nullptr && playing != nullptr) timeline->Insert(atSeconds, std::move(playing->node));
    return *this;
}

TweenSequence TweenSequence::AppendInterval(float seconds) const {
    if (auto* timeline = As<TimelineNode>(_node)) {
        // Taken before the timeline grows, so a Join after an interval starts with the interval,
        // not after it.
        timeline->lastAppendedAt = timeline->seconds;
        timeline->seconds += seconds;
    }
    return *this;
}

TweenSequence TweenSequence::AppendCallback(std::function<void()> callback) const {
    // A tween of no length and no setter completes as soon as its moment comes. The sequence's own
    // node is its owner, so it ends with the sequence.
    return Append(Value(_node, {}, {}, {}, 0).OnComplete(std::move(callback)));
}

TweenSequence TweenSequence::InsertCallback(float atSeconds, std::function<void()> callback) const {
    return Insert(atSeconds, Value(_node, {}, {}, {}, 0).OnComplete(std::move(callback)));
}

}  // namespace Engine
