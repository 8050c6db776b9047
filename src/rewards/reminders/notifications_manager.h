// Local notifications by name, over a replaceable back end.
#pragma once

#include <memory>
#include <string>

#include "core/registry/managers_holder.h"
#include "engine/host/notification_service.h"

namespace quorral::rewards::reminders {

// What a back end must provide. The id is the caller's own name for a notification, and the same
// name withdraws it later.
class INotificationSystem {
public:
    // The manager deletes the back end through this interface, which needs a virtual destructor.
    virtual ~INotificationSystem() = default;

    virtual void Initialize() = 0;
    virtual void RegisterNotification(const std::string& id, Notification notification) = 0;
    virtual void UnregisterNotification(const std::string& id) = 0;
    virtual void UnregisterAllNotifications() = 0;
};

// Owns its back end and hands every request on to it.
class NotificationsManager : public Manager {
public:
    explicit NotificationsManager(std::unique_ptr<INotificationSystem> system)
        : _system(std::move(system)) {
        // Done in the constructor, so that no request can come before it. The system must not be
        // null.
        _system->Initialize();
    }

    void RegisterNotification(const std::string& id, Notification notification) {
        _system->RegisterNotification(id, std::move(notification));
    }
    void UnregisterNotification(const std::string& id) { _system->UnregisterNotification(id); }
    void UnregisterAllNotifications() { _system->UnregisterAllNotifications(); }

private:
    std::unique_ptr<INotificationSystem> _system;
};

}
