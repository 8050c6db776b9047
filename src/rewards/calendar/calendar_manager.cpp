/*
 * Keeps two counters and the date of the last collection, and works out everything else from them.
 * IncreaseIndex moves the counters and notes the date; each fixed step then refreshes the cached
 * time left, which IsRewardAvailable checks along with the agreed date. A counter that reaches the
 * end of its track stays there until the wait is over, and FixedUpdate wraps it to zero before it
 * raises the event.
 */
#include "rewards/calendar/calendar_manager.h"

#include <algorithm>

#include "core/analytics/analytics_manager.h"
#include "core/network/daily_reward.h"
#include "core/network/network_time_provider.h"

namespace quorral::rewards::calendar {

void CalendarManager::Initialize(config::Calendar calendar,
                                 CalendarSaveContainer calendarSaveContainer) {
    _calendar = std::move(calendar);
    _saved = calendarSaveContainer;
    _saved.utcOffset.reset();
}

bool CalendarManager::IsCalendarAvailable() const {
    return _networkTimeProvider->IsDateHonest();
}

DailyDates CalendarManager::Dates() const {
    // The last collection is both the last payment and what the next one waits for.
    return {_saved.lastCollectedDate, _saved.lastCollectedDate};
}

bool CalendarManager::IsRewardAvailable() const {
    const auto today = _networkTimeProvider->AgreedToday();
    // The cached time changes only in FixedUpdate and IncreaseIndex. With no agreed date there is
    // no reward, even if that time has run out.
    return _timeLeft <= TimeSpan() && today && IsDailyRewardDue(*today, Dates());
}

TimeSpan CalendarManager::GetTimeLeft() const {
    return *DailyRewardDueFrom(Dates()) - _networkTimeProvider->Now();
}

int CalendarManager::MonthlyTrackLength() const {
    int length = 0;
    for (const auto& item : _calendar.monthlyRewards) length = std::max(length, item.day);
    return length;
}

void CalendarManager::IncreaseIndex() {
    ++_saved.dailyIndex;
    ++_saved.monthlyIndex;
    // The event numbers the day that comes next.
    _analyticsManager->SendCustomEvent(
        "calendar_collected", {{"day", _saved.dailyIndex + 1}, {"month", _saved.monthlyIndex + 1}});
    // The date comes before the time left, which is computed from it, and both come before the
    // event, so that its listeners read the new wait.
    _saved.lastCollectedDate = _networkTimeProvider->NowToNote();
    _timeLeft = GetTimeLeft();
    CalendarTimerActivatedEvent.Raise();
}

void CalendarManager::FixedUpdate() {
    // A collection reckoned from a wrong time waits no longer than the next midnight.
    if (const auto today = _networkTimeProvider->AgreedToday()) {
        _saved.lastCollectedDate =
            HealedDate(_saved.lastCollectedDate, *today, _networkTimeProvider->LatestAgreedDate());
    }
    _timeLeft = GetTimeLeft();
    // After a wrap to 0 the next step returns here, which is why the first day of a cycle raises
    // the event once.
    if (_saved.dailyIndex <= 0 || _timeLeft > TimeSpan::Zero()) return;

    if (_saved.dailyIndex >= DaysInCycle) _saved.dailyIndex = 0;
    if (_saved.monthlyIndex >= MonthlyTrackLength()) _saved.monthlyIndex = 0;
    CalendarRestoredEvent.Raise();
}

}
