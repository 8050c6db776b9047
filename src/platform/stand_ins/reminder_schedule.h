// The notification service as a schedule in the data folder. It shows nothing.
#pragma once

#include <map>
#include <vector>

#include "engine/host/files.h"
#include "engine/host/notification_service.h"

namespace quorral::platform {

class ReminderSchedule : public NotificationService {
public:
    struct Entry : Notification {
        int id = 0;
        std::string channelId;
    };

    /// Takes over the last run's schedule, unless that is damaged.
    explicit ReminderSchedule(DataFolder& folder);
    ~ReminderSchedule() override { Flush(); }

    void RegisterChannel(const NotificationChannel& channel) override;
    int Send(const Notification& notification, const std::string& channelId) override;
    void Cancel(int id) override;
    void CancelAll() override;

    /// Writes the file if the schedule changed: reminders come by the dozen, so not after each.
    void Flush();

    /// In the order they were sent.
    const std::vector<Entry>& Scheduled() const { return _entries; }
    const std::map<std::string, NotificationChannel>& Channels() const { return _channels; }

private:
    void Load();

    DataFolder& _folder;
    std::map<std::string, NotificationChannel> _channels;
    std::vector<Entry> _entries;
    int _lastId = 0;
    bool _changed = false;
};

}
