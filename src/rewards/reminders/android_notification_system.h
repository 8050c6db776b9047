// Sends notifications on one channel of the device's service, and saves the ids that cancel them.
#pragma once

#include "core/save/data_saver.h"
#include "rewards/reminders/notifications_manager.h"

namespace quorral::rewards::reminders {

class AndroidNotificationSystem : public INotificationSystem {
public:
    static constexpr auto DataIdsKey = "AndroidNotifications";

    /// The two icons go on every notification, in place of its own.
    AndroidNotificationSystem(std::string channelId, std::string channelName,
                              std::string channelDescription, std::string smallIcon,
                              std::string largeIcon);

    void Initialize() override;
    void RegisterNotification(const std::string& id, Notification notification) override;
    void UnregisterNotification(const std::string& id) override;
    void UnregisterAllNotifications() override;

private:
    using Ids = std::map<std::string, int>;

    void StoreIds() { _dataSaver->PutData(DataIdsKey, _notificationIds); }

    NotificationChannel _channel;
    std::string _smallIcon;
    std::string _largeIcon;
    Ids _notificationIds;
    ManagerReference<DataSaver> _dataSaver;
};

}
