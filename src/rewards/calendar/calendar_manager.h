// One reward a calendar day, along a weekly cycle and a monthly track. A missed day breaks neither.
#pragma once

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
        /// In local time of the zone below.
        DateTime lastCollectedDate;
        /// The zone of the last collection: local time minus universal time. Saves from before
        /// it was kept lack it.
        std::optional<TimeSpan> utcOffset;

        void Describe(RecordFields& fields) {
            fields.Add("dailyIndex", dailyIndex).Add("monthlyIndex", monthlyIndex);
            fields.Add("lastCollectedDate", lastCollectedDate).Add("utcOffset", utcOffset);
        }
    };

    void Initialize(config::Calendar calendar, CalendarSaveContainer calendarSaveContainer);

    /// Only while the network confirms the device's date.
    bool IsCalendarAvailable() const;
    bool IsRewardAvailable() const { return _timeLeft <= TimeSpan() && IsCalendarAvailable(); }
    /// Until the next reward: the midnight after the last collection, in the zone it was made in,
    /// so that a journey east does not bring it forward.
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

    config::Calendar _calendar;
    CalendarSaveContainer _saved;
    TimeSpan _timeLeft;
    ManagerReference<NetworkTimeProvider> _networkTimeProvider;
    ManagerReference<AnalyticsManager> _analyticsManager;
};

}
