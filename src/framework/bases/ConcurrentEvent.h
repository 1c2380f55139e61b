#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

/// A list of subscribers that any thread may change or raise. Raising calls them in the order of subscription, on the
/// raising thread and outside any lock; a change holds from the next Raise.
///
/// Unlike an `Engine::Signal` it knows no owners: unsubscribe, or wrap a main-thread subscriber in `Engine::Owned`.
template <class... Args>
class ConcurrentEvent {
public:
    using Subscriber = std::function<void(Args...)>;
    using Subscription = uint64_t;

    Subscription Subscribe(Subscriber subscriber) {
        const std::scoped_lock lock(_mutex);
        Replace().push_back({++_lastSubscription, std::move(subscriber)});
        return _lastSubscription;
    }

    void Unsubscribe(Subscription subscription) {
        const std::scoped_lock lock(_mutex);
        std::erase_if(Replace(), [subscription](const Entry& entry) { return entry.subscription == subscription; });
    }

    void Raise(Args... args) const {
        const std::shared_ptr<const Entries> entries = Snapshot();
        for (const Entry& entry : *entries) {
            entry.subscriber(args...);
        }
    }

private:
    struct Entry {
        Subscription subscription;
        Subscriber subscriber;
    };
    using Entries = std::vector<Entry>;

    /// Changes go into a new list, because a Raise may be walking the present one.
    Entries& Replace() {
        _entries = std::make_shared<Entries>(*_entries);
        return *_entries;
    }

    std::shared_ptr<const Entries> Snapshot() const {
        const std::scoped_lock lock(_mutex);
        return _entries;
    }

    mutable std::mutex _mutex;
    std::shared_ptr<Entries> _entries = std::make_shared<Entries>();
    Subscription _lastSubscription = 0;
};
