/*
 * Passes notifications to the device's service and maps each caller's name to the number that the
 * service gave back. Initialize has to run first, because it registers the channel that sending
 * refers to and loads the saved numbers. Each change to the map is saved at once, so a name still
 * leads to its notification after a restart.
 */
#include "rewards/reminders/android_notification_system.h"

#include "engine/host/host.h"

namespace quorral::rewards::reminders {

AndroidNotificationSystem::AndroidNotificationSystem(std::string channelId, std::string channelName,
                                                     std::string channelDescription,
                                                     std::string smallIcon, std::string largeIcon)
    : _channel{.id = std::move(channelId),
               .name = std::move(channelName),
               .description = std::move(channelDescription),
               .importance = NotificationChannel::Importance::High},
      _smallIcon(std::move(smallIcon)),
      _largeIcon(std::move(largeIcon)) {}

void AndroidNotificationSystem::Initialize() {
    GetHost().notifications.RegisterChannel(_channel);
    _notificationIds = _dataSaver->GetData<Ids>(DataIdsKey);
}

void AndroidNotificationSystem::RegisterNotification(const std::string& id,
                                                     Notification notification) {
    notification.smallIcon = _smallIcon;
    notification.largeIcon = _largeIcon;
    _notificationIds[id] = GetHost().notifications.Send(notification, _channel.id);
    StoreIds();
}

void AndroidNotificationSystem::UnregisterNotification(const std::string& id) {
    // Extracting takes the entry out of the map but keeps its number readable for the cancel. An
    // unknown name yields an empty node, and then nothing is cancelled or saved.
    const auto entry = _notificationIds.extract(id);
    if (!entry) return;
    GetHost().notifications.Cancel(entry.mapped());
    StoreIds();
}

void AndroidNotificationSystem::UnregisterAllNotifications() {
    GetHost().notifications.CancelAll();
    _notificationIds.clear();
    StoreIds();
}

}
