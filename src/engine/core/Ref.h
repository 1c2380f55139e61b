#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <typeinfo>

namespace Engine {

/// A place in the table of living entities. The generation tells the present tenant from earlier ones.
struct Handle {
    uint32_t index = 0;
    uint32_t generation = 0;  ///< No entity has generation 0.

    bool operator==(const Handle&) const = default;
};

/// Something that a Ref can point at: an object, a component, a running tween or sequence. Main thread only.
class Entity {
public:
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    Handle GetHandle() const { return _handle; }
    bool IsAlive() const { return Resolve(_handle) != nullptr; }
    static Entity* Resolve(Handle handle);

protected:
    Entity();
    /// Makes every Ref to this entity false, ahead of its destructor.
    void Retire();

private:
    Handle _handle;
};

/// Thrown when an empty or outlived Ref is followed. The frame loop logs it and goes on.
class DeadReference : public std::logic_error {
public:
    explicit DeadReference(const std::type_info& type);
};

/// A reference that owns nothing and turns false when its target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _handle(target != nullptr ? target->GetHandle() : Handle{}) {}
    Ref(T& target) : _handle(target.GetHandle()) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(Ref<U> other) : _handle(other.GetHandle()) {}

    /// Null once the target is gone. The pointer is good until the end of the frame.
    T* Get() const { return static_cast<T*>(Entity::Resolve(_handle)); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        if (target == nullptr) throw DeadReference(typeid(T));
        return *target;
    }

    explicit operator bool() const { return Entity::Resolve(_handle) != nullptr; }
    /// Whether it once had a target, which is gone now.
    bool IsOutlived() const { return _handle != Handle{} && !*this; }
    Handle GetHandle() const { return _handle; }

    bool operator==(const Ref&) const = default;

private:
    Handle _handle;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Entity> T>
Ref(T&) -> Ref<T>;

/// Whom a listener, tween or callback belongs to and is dropped with. An empty owner stands for the process.
using Owner = Ref<Entity>;

/// Wraps a callback so that it does nothing once its owner is gone.
template <class Callback>
auto Owned(Owner owner, Callback callback) {
    return [owner, callback](auto&&... args) {
        if (!owner.IsOutlived()) callback(static_cast<decltype(args)>(args)...);
    };
}

}  // namespace Engine
