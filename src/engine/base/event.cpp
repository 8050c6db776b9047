/*
 * Connects handlers to a sigc signal and ties each to an owner. Connect records a subscription
 * twice: in the event's byOwner list, for Unsubscribe, and in the owner, whose EndLifetime cancels
 * it. Cancelled entries stay in the event's list until a later Connect sweeps them out.
 */
#include "engine/base/event.h"

#include <sigc++/connection.h>
#include <sigc++/signal.h>

#include <stdexcept>

#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace quorral::inline engine {

bool Subscription::IsActive() const {
    return _connection && _connection->connected();
}

void Subscription::Cancel() {
    // The handler that ends here may hold this very handle.
    if (const auto connection = _connection) connection->disconnect();
}

void Object::Own(Subscription subscription) const {
    // Sweeping just when the vector is full spares the other calls the scan, and dead entries make
    // room before it grows.
    if (_subscriptions.size() == _subscriptions.capacity()) {
        std::erase_if(_subscriptions, [](const Subscription& old) { return !old.IsActive(); });
    }
    _subscriptions.push_back(std::move(subscription));
}

void Object::EndLifetime() {
    *_alive = false;
    // The member is emptied first, so a handler whose destruction reaches this object finds no
    // half-walked list, and the destructor's repeated call has nothing left to cancel.
    for (Subscription& subscription : std::exchange(_subscriptions, {})) subscription.Cancel();
}

void ThrowEmptyRef(const std::type_info& pointerType) {
    throw std::logic_error("Empty reference to " + TypeName(pointerType));
}

struct EventBase::Handlers {
    sigc::signal<void(const void*)> signal;
    std::vector<std::pair<const Object*, Subscription>> byOwner;
};

Subscription EventBase::Listen(const Object* owner, std::function<void()> handler) {
    return Connect(owner, [handler = std::move(handler)](const void*) { handler(); });
}

void EventBase::Unsubscribe(const Object* owner) {
    if (!_handlers) return;
    for (auto& [subscriber, subscription] : _handlers->byOwner) {
        if (subscriber == owner) subscription.Cancel();
    }
}

void EventBase::Clear() {
    if (_handlers) _handlers->signal.clear();
}

Subscription EventBase::Connect(const Object* owner, std::function<void(const void*)> handler) {
    if (!_handlers) _handlers = std::make_shared<Handlers>();
    // Each handler gets its own guard, so a std::exception from one does not keep the signal from
    // calling the rest.
    auto logged = [handler = std::move(handler)](const void* arguments) {
        RunLogged("Event", [&] { handler(arguments); });
    };
    Subscription subscription(
        std::make_shared<sigc::connection>(_handlers->signal.connect(std::move(logged))));
    std::erase_if(_handlers->byOwner, [](const auto& entry) { return !entry.second.IsActive(); });
    _handlers->byOwner.emplace_back(owner, subscription);
    owner->Own(subscription);
    return subscription;
}

void EventBase::Emit(const void* arguments) const {
    // A handler may destroy the object that holds this event.
    if (const auto handlers = _handlers) handlers->signal.emit(arguments);
}

}
