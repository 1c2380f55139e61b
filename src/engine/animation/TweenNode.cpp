/*
 * Turns time since the start into whole loops and a place within the current one. Seek plays out
 * every loop that has passed and then applies the remainder. A ValueNode writes a value from it,
 * while a TimelineNode seeks its items, so timelines can nest.
 */
#include "engine/animation/TweenNode.h"

#include <algorithm>
#include <ranges>

namespace Engine {
namespace {

/// Keeps a tween of a whole number of frames from lasting one more through rounding.
constexpr double TIME_SLACK = 1e-5;

}  // namespace

float TweenNode::TotalSeconds() const {
    return delay + LoopSeconds() * static_cast<float>(std::max(loops, 1));
}

void TweenNode::Seek(double time) {
    const double played = time - delay;
    if (_isComplete || played < -TIME_SLACK) return;

    const double length = LoopSeconds();
    // With loops of 0.5 seconds, a time of 1.2 finishes two and leaves 0.2 for the third.
    while (!IsOver() && played + TIME_SLACK >= length * (_loop + 1)) {
        Apply(length, IsBackwards());
        if (IsOver()) return;
        // A loop of no length completes even when set to repeat forever, since this loop would
        // otherwise never exit.
        if (_loop + 1 == loops || length <= 0) {
            // Set before the callback, so that a Restart from within it is not undone.
            _isComplete = true;
            if (onComplete) onComplete();
            return;
        }
        ++_loop;
        if (!isYoyo) RewindLoop();
    }
    // The slack can end a loop slightly early, which would leave a negative remainder.
    if (!IsOver()) Apply(std::max(played - length * _loop, 0.0), IsBackwards());
}

void TweenNode::Rewind() {
    _loop = 0;
    _isComplete = false;
    if (!IsOver()) RewindLoop();
}

void ValueNode::Apply(double timeInLoop, bool isBackwards) {
    if (!set) return;
    // Kept for later loops and restarts, which begin from this same value.
    if (!from) from = get();
    const float fraction = seconds > 0 ? static_cast<float>(timeInLoop / seconds) : 1;
    const float way = Evaluate(ease, isBackwards ? 1 - fraction : fraction);
    set(way == 1 ? to : *from + (to - *from) * way);
}

void ValueNode::RewindLoop() {
    if (from) set(*from);
}

void TimelineNode::Insert(float atSeconds, std::unique_ptr<TweenNode> node) {
    seconds = std::max(seconds, atSeconds + node->TotalSeconds());
    // Items with equal times stay in the order they were inserted.
    _items.insert(std::ranges::upper_bound(_items, atSeconds, {}, &Item::at), {atSeconds, std::move(node)});
}

void TimelineNode::Apply(double timeInLoop, bool /*isBackwards*/) {
    for (const Item& item : _items) {
        if (IsOver()) return;
        item.node->Seek(timeInLoop - item.at);
    }
}

void TimelineNode::RewindLoop() {
    // Backwards, so that where several items move one value, the earliest item's start is written
    // last and stays.
    for (const Item& item : std::views::reverse(_items)) {
        item.node->Rewind();
    }
}

}  // namespace Engine
