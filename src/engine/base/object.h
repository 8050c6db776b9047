// Lifetimes: an Object owns subscriptions, tweens and routines, and a Ref is a weak handle to one.
#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

namespace sigc {
struct connection;
}

namespace quorral::inline engine {

/// One handler's place in an Event. Dropping the handle leaves the handler subscribed.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<sigc::connection> connection)
        : _connection(std::move(connection)) {}

    bool IsActive() const;
    void Cancel();

private:
    std::shared_ptr<sigc::connection> _connection;
};

/// The base of everything that others refer to weakly or that owns handlers. A copy is a new
/// object: it inherits neither.
class Object {
public:
    /// Outlives its object to say that it is gone.
    using Token = std::shared_ptr<const bool>;

    Object() = default;
    Object(const Object&) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() { EndLifetime(); }

    Token LifeToken() const { return _alive; }
    /// Cancels the subscription when this object ends.
    void Own(Subscription subscription) const;

protected:
    /// Empties every Ref to this object and cancels its subscriptions, ahead of the destructor.
    void EndLifetime();

private:
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    mutable std::vector<Subscription> _subscriptions;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

/// A weak handle: empty once its object is gone. Going through an empty one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _object(object), _alive(object ? object->LifeToken() : nullptr) {}
    Ref(T& object) : Ref(&object) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : Ref(other.Get()) {}

    T* Get() const { return _alive && *_alive ? _object : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const {
        if (T* object = Get()) return object;
        ThrowEmptyRef(typeid(T*));
    }
    T& operator*() const { return *operator->(); }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    T* _object = nullptr;
    Object::Token _alive;
};

/// A function to hand to somebody else: calling it does nothing when it is empty or its owner is
/// gone. Written `{this, [this] { ... }}` or `{this, &View::Refresh}`.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    Callback(const Object* owner, std::function<void(Args...)> function)
        : _function(std::move(function)), _ownerAlive(owner->LifeToken()) {}
    template <class Owner, class Base, class Result>
    Callback(Owner* owner, Result (Base::*method)(Args...))
        : Callback(owner, [=](Args... args) { (owner->*method)(args...); }) {}

    /// For a function that captures nothing that could end before it is called.
    static Callback Unowned(std::function<void(Args...)> function) {
        Callback callback;
        callback._function = std::move(function);
        return callback;
    }

    explicit operator bool() const { return _function && (!_ownerAlive || *_ownerAlive); }

    void operator()(Args... args) const {
        if (!*this) return;
        // The function may overwrite the callback that it is called through.
        const auto function = _function;
        function(args...);
    }

private:
    std::function<void(Args...)> _function;
    Object::Token _ownerAlive;
};

using Action = Callback<>;

}
