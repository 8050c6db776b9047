#include "rewards/calendar/calendar_manager.h"

#include <algorithm>

#include "core/analytics/analytics_manager.h"
#include "core/network/network_time_provider.h"

namespace quorral::rewards::calendar {

void CalendarManager::Initialize(config::Calendar calendar,
                                 CalendarSaveContainer calendarSaveContainer) {
    _calendar = std::move(calendar);
    _saved = calendarSaveContainer;
    if (!_saved.utcOffset) _saved.utcOffset = NetworkTimeProvider::UtcOffset();
}

bool CalendarManager::IsCalendarAvailable() const {
    return _networkTimeProvider->IsDateHonest();
}

TimeSpan CalendarManager::GetTimeLeft() const {
    const DateTime reset = _saved.lastCollectedDate.Date().AddClamped(TimeSpan::FromDays(1));
    const DateTime due = NetworkTimeProvider::MomentOf(reset, _saved.utcOffset);
    return _networkTimeProvider->TimeUntil(_networkTimeProvider->Bounded(due));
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
    _saved.lastCollectedDate = _networkTimeProvider->Now();
    _saved.utcOffset = NetworkTimeProvider::UtcOffset();
    _timeLeft = GetTimeLeft();
    CalendarTimerActivatedEvent.Raise();
}

void CalendarManager::FixedUpdate() {
    _timeLeft = GetTimeLeft();
    if (_saved.dailyIndex <= 0 || _timeLeft > TimeSpan::Zero()) return;

    if (_saved.dailyIndex >= DaysInCycle) _saved.dailyIndex = 0;
    if (_saved.monthlyIndex >= MonthlyTrackLength()) _saved.monthlyIndex = 0;
    CalendarRestoredEvent.Raise();
}

}
