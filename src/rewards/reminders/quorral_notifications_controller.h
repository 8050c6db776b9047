// Schedules the reminders when the player leaves, and cancels them when the player is back.
#pragma once

#include "core/save/data_saver.h"
#include "engine/scene/component.h"
#include "rewards/reminders/notifications_manager.h"

namespace quorral::rewards::reminders {

/// Sits in the main scene.
class QuorralNotificationsController : public Component {
public:
    void Describe(Fields& fields) override;

private:
    struct Reminder {
        std::string id;
        std::string textKey;
        DateTime fireTime;
        std::string icon;
    };

    void OnStarted() override;
    void OnApplicationFocus(bool focused) override;

    void ScheduleDailyBonus();
    void ScheduleEnergy();
    void ScheduleComeback();
    void ScheduleMotivation();
    void ScheduleEvening();
    void ScheduleDates();
    void ScheduleRoses();
    /// Once a day from its fire time on, with the number of the day after its id.
    void ScheduleDaily(const Reminder& first);
    void Schedule(const Reminder& reminder);

    std::string largeIcon;
    std::string dailyBonusIcon;
    std::string energyRestoreIcon;
    std::string userComebackIcon;
    std::string userMotivationIcon;
    std::string eveningIcon;
    /// The player's two switches, in the key-value saver.
    std::string datesNotificationsKey = "DatesNotifications";
    std::string generalNotificationsKey = "GeneralNotifications";

    ManagerReference<NotificationsManager> _notificationsManager;
    ManagerReference<DataSaver> _dataSaver;
};

}
