#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {

/// A list of listeners, called in the order in which they connected. Each is dropped with its owner.
///
/// A listener may connect, disconnect or destroy the signal while it is called; the change holds from the next Emit.
template <class... Args>
class Signal {
public:
    void Connect(Owner owner, std::function<void(Args...)> callback) {
        Replace([](const Listener& listener) { return listener.owner.IsOutlived(); });
        _listeners->push_back({owner, std::move(callback)});
    }

    /// Connects a method of the owner. It may take the signal's arguments, or none.
    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Connect(T* owner, Method method) {
        Connect(owner, [owner, method]([[maybe_unused]] Args... args) {
            if constexpr (std::is_invocable_v<Method, T*, Args...>) {
                (owner->*method)(args...);
            } else {
                (owner->*method)();
            }
        });
    }

    /// Removes every listener of that owner.
    void Disconnect(Owner owner) {
        Replace([owner](const Listener& listener) { return listener.owner == owner; });
    }

    void Clear() { _listeners.reset(); }

    void Emit(Args... args) const {
        const std::shared_ptr<const Listeners> listeners = _listeners;
        if (!listeners) return;
        for (const Listener& listener : *listeners) {
            if (!listener.owner.IsOutlived()) listener.callback(args...);
        }
    }

private:
    struct Listener {
        Owner owner;
        std::function<void(Args...)> callback;
    };
    using Listeners = std::vector<Listener>;

    /// Changes go into a new list, because an Emit further up the stack may be walking the present one.
    template <class Predicate>
    void Replace(Predicate isDropped) {
        _listeners = _listeners ? std::make_shared<Listeners>(*_listeners) : std::make_shared<Listeners>();
        std::erase_if(*_listeners, isDropped);
    }

    std::shared_ptr<Listeners> _listeners;
};

}  // namespace Engine
