#include "platform/stand_ins/reminder_schedule.h"

#include <nlohmann/json.hpp>

#include "engine/base/json.h"
#include "engine/base/log.h"

namespace quorral::platform {
namespace {

constexpr std::string_view FileName = "reminders.json";
/// Ids start again from here, long before they could overflow.
constexpr int IdRange = 1'000'000'000;

}

ReminderSchedule::ReminderSchedule(DataFolder& folder) : _folder(folder) {
    try {
        Load();
    } catch (const std::exception& error) {
        _entries.clear();
        LogWarning("[ReminderSchedule] Ignoring {}: {}", FileName, error.what());
    }
}

void ReminderSchedule::Load() {
    const auto text = _folder.Read(FileName);
    if (!text) return;
    const auto document = ParseJson(*text);
    _lastId = document.at("lastId");
    for (const auto& item : document.at("reminders")) {
        const DateTime fireTime = DateTime::Parse(item.at("fireTime").get<std::string>()).value();
        _entries.push_back({{item.at("title"), item.at("text"), fireTime, item.at("smallIcon"),
                             item.at("largeIcon")},
                            item.at("id"),
                            item.at("channel")});
    }
}

void ReminderSchedule::RegisterChannel(const NotificationChannel& channel) {
    _channels[channel.id] = channel;
}

int ReminderSchedule::Send(const Notification& notification, const std::string& channelId) {
    _lastId = _lastId % IdRange + 1;
    _entries.push_back({notification, _lastId, channelId});
    _changed = true;
    return _lastId;
}

void ReminderSchedule::Cancel(int id) {
    _changed |= std::erase_if(_entries, [id](const Entry& entry) { return entry.id == id; }) > 0;
}

void ReminderSchedule::CancelAll() {
    _changed |= !_entries.empty();
    _entries.clear();
}

void ReminderSchedule::Flush() {
    if (!std::exchange(_changed, false)) return;
    auto reminders = nlohmann::json::array();
    for (const Entry& entry : _entries) {
        reminders.push_back({{"id", entry.id},
                             {"channel", entry.channelId},
                             {"title", entry.title},
                             {"text", entry.text},
                             {"fireTime", entry.fireTime.ToString()},
                             {"smallIcon", entry.smallIcon},
                             {"largeIcon", entry.largeIcon}});
    }
    try {
        const nlohmann::json document{{"lastId", _lastId}, {"reminders", reminders}};
        _folder.Write(FileName, document.dump(2) + '\n');
    } catch (const std::exception& error) {
        LogWarning("[ReminderSchedule] {}", error.what());
    }
}

}
