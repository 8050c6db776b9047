// The device's local notifications, which fire while the game is away.
#pragma once

#include <string>

#include "engine/time/date_time.h"

namespace quorral::inline engine {

struct NotificationChannel {
    enum class Importance { None, Low, Default, High };
    enum class Visibility { Secret, Private, Public };

    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;
    bool showsBadge = false;
    bool usesLights = false;
    bool vibrates = false;
    bool bypassesDoNotDisturb = false;
    Visibility lockScreenVisibility = Visibility::Private;
};

struct Notification {
    std::string title;
    std::string text;
    /// In local time.
    DateTime fireTime;
    std::string smallIcon;
    std::string largeIcon;
};

class NotificationService {
public:
    virtual ~NotificationService() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Answers the id that cancels it, in this run or a later one.
    virtual int Send(const Notification& notification, const std::string& channelId) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
};

}
