#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/animation/Ease.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {

/// What a Tween handle points at: a stretch of time, played once or in loops after a delay.
class TweenNode : public Entity {
public:
    explicit TweenNode(Owner owner) : _owner(owner) {}

    bool IsOver() const { return !IsAlive() || !_owner; }
    bool IsComplete() const { return _isComplete; }
    /// With its delay and loops; one that loops forever counts a single loop.
    float TotalSeconds() const;

    /// Brings it to a time since its start, which never lies before the last one.
    void Seek(double time);
    /// Puts back the values that it started from.
    void Rewind();
    void Kill() { Retire(); }

    float delay = 0;
    int loops = 1;
    bool isYoyo = false;
    std::function<void()> onComplete;

protected:
    virtual float LoopSeconds() const = 0;
    virtual void Apply(double timeInLoop, bool isBackwards) = 0;
    virtual void RewindLoop() = 0;

private:
    bool IsBackwards() const { return isYoyo && _loop % 2 == 1; }

    Owner _owner;
    int _loop = 0;
    bool _isComplete = false;
};

/// Moves up to four numbers from where they are to a target. Without a setter it only marks a moment.
class ValueNode final : public TweenNode {
public:
    using TweenNode::TweenNode;

    std::function<Vec4()> get;
    std::function<void(Vec4)> set;
    std::optional<Vec4> from;
    Vec4 to{0};
    float seconds = 0;
    Ease ease = Ease::OutQuad;

private:
    float LoopSeconds() const override { return seconds; }
    void Apply(double timeInLoop, bool isBackwards) override;
    void RewindLoop() override;
};

/// Plays other nodes, each from its own moment on.
class TimelineNode final : public TweenNode {
public:
    using TweenNode::TweenNode;

    void Insert(float atSeconds, std::unique_ptr<TweenNode> node);

    float seconds = 0;
    float lastAppendedAt = 0;

private:
    struct Item {
        float at;
        std::unique_ptr<TweenNode> node;
    };

    float LoopSeconds() const override { return seconds; }
    void Apply(double timeInLoop, bool isBackwards) override;
    void RewindLoop() override;

    std::vector<Item> _items;  ///< By starting time.
};

}  // namespace Engine
