// Week-day arithmetic for weekly offers, which begin and end at noon, and dates as text.
#pragma once

#include "engine/locale/localization.h"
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

/// As the player's language writes it: 3/5/2027, 05.03.2027.
inline std::string ToShortDateString(DateTime date) {
    return date.Format(Localization::Localize("Common/ShortDatePattern"));
}

}
