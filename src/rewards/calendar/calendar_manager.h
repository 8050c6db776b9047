// One reward a calendar day, along a weekly cycle and a monthly track. A missed day breaks neither.
#pragma once

#include "core/network/daily_reward.h"
#include "core/registry/managers_holder.h"
#include "core/save/saved_object.h"
#include "engine/scene/component.h"
#include "rewards/calendar/calendar_config.h"

namespace quorral::inline core {
class AnalyticsManager;
class NetworkTimeProvider;
}

namespace quorral::rewards::calendar {

class CalendarManager : public Component, public IManager, public IDataSaveContainer {
public:
    static constexpr int DaysInCycle = 7;

    struct CalendarSaveContainer {
        static constexpr auto SavedName = "CalendarManager.CalendarSaveContainer";

        /// Collections in the current cycle, which is also the index of the next daily reward.
        int dailyIndex = 0;
        /// Collections since the monthly track last started.
        int monthlyIndex = 0;
        /// In local time, of the zone the player was in.
        DateTime lastCollectedDate;
        /// Read from saves of an earlier build, which kept the zone of the last collection, and
        /// not written: the next gift follows the local date wherever the player is.
        std::optional<TimeSpan> utcOffset;

        void Describe(RecordFields& fields) {
            fields.Add("dailyIndex", dailyIndex).Add("monthlyIndex", monthlyIndex);
            fields.Add("lastCollectedDate", lastCollectedDate).Add("utcOffset", utcOffset);
        }
    };

    void Initialize(config::Calendar calendar, CalendarSaveContainer calendarSaveContainer);

    /// Only while the network confirms the device's date.
    bool IsCalendarAvailable() const;
    /// Once a local date, on a date after the last collection's.
    bool IsRewardAvailable() const;
    /// Until the local midnight after the last collection's date.
    TimeSpan GetTimeLeft() const;
    /// The same, as of the last fixed step or collection.
    TimeSpan TimeLeft() const { return _timeLeft; }

    int GetDailyIndex() const { return _saved.dailyIndex; }
    int MonthlyProgress() const { return _saved.monthlyIndex; }
    /// The largest day of the monthly rewards.
    int MonthlyTrackLength() const;
    const auto& GetDailyRewards() const { return _calendar.dailyRewards; }
    const auto& GetMonthlyRewards() const { return _calendar.monthlyRewards; }
    const std::vector<int>& GetWeeklyPuzzles() const { return _calendar.weeklyPuzzles; }

    /// Records a collection. The caller checks that one is due, and pays it.
    void IncreaseIndex();

    SavedObject GetInstance() const override { return SavedObject::Of(_saved); }

    /// On every fixed step while a reward is due, but only once for the first day of a new cycle.
    Event<> CalendarRestoredEvent;
    /// After a collection.
    Event<> CalendarTimerActivatedEvent;

private:
    void FixedUpdate() override;
    DailyDates Dates() const;

    config::Calendar _calendar;
    CalendarSaveContainer _saved;
    TimeSpan _timeLeft;
    ManagerReference<NetworkTimeProvider> _networkTimeProvider;
    ManagerReference<AnalyticsManager> _analyticsManager;
};

}
