// An event with handlers that end with their owners.
#pragma once

#include <tuple>
#include <type_traits>

#include "engine/base/object.h"

namespace quorral::inline engine {

/// What all events share, whatever their arguments. A copy has no handlers.
class EventBase {
public:
    EventBase() = default;
    EventBase(const EventBase&) {}
    EventBase& operator=(const EventBase&) { return *this; }

    /// Subscribes a handler that ignores the arguments.
    Subscription Listen(const Object* owner, std::function<void()> handler);
    /// Removes every handler of this owner.
    void Unsubscribe(const Object* owner);
    void Clear();

protected:
    Subscription Connect(const Object* owner, std::function<void(const void*)> handler);
    void Emit(const void* arguments) const;

private:
    struct Handlers;
    std::shared_ptr<Handlers> _handlers;
};

/// Handlers run in subscription order; one added during a raise waits for the next. An exception
/// from a handler is logged, and the others still run.
template <class... Args>
class Event : public EventBase {
public:
    /// The handler is a function or a method of the owner, taking the arguments or none.
    template <class Owner, class Handler>
    Subscription Subscribe(Owner* owner, Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            if constexpr (std::is_invocable_v<Handler, Owner*, const Args&...>) {
                return Subscribe(owner, [=](const Args&... args) { (owner->*handler)(args...); });
            } else {
                return Listen(owner, [=] { (owner->*handler)(); });
            }
        } else if constexpr (sizeof...(Args) > 0 && std::is_invocable_v<Handler&, const Args&...>) {
            return Connect(owner, [handler](const void* arguments) mutable {
                std::apply(handler, *static_cast<const std::tuple<Args...>*>(arguments));
            });
        } else {
            return Listen(owner, std::move(handler));
        }
    }

    void Raise(Args... args) const {
        const std::tuple<Args...> arguments(std::forward<Args>(args)...);
        Emit(&arguments);
    }
};

}
