// Week-day arithmetic for weekly offers, which begin and end at noon.
#pragma once

#include "engine/time/date_time.h"

namespace quorral::inline core {

/// Noon of that day in the date's own Sunday-to-Saturday week, which may lie ahead.
inline DateTime StartOfWeek(DateTime date, DayOfWeek startDay) {
    const int days = static_cast<int>(startDay) - static_cast<int>(date.GetDayOfWeek());
    return date.Date().AddDays(days).AddHours(12);
}

/// Noon of the first such day strictly after the start's date.
inline DateTime GetNextDate(DateTime start, DayOfWeek day) {
    const int days = (static_cast<int>(day) - static_cast<int>(start.GetDayOfWeek()) + 6) % 7 + 1;
    return start.Date().AddDays(days).AddHours(12);
}

}
