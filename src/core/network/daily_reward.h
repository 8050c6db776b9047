// When a reward of the day may be paid: once a local date, and only on a date after the one that
// made it owed. The dice refill and the reward calendar share it.
#pragma once

#include <optional>

#include "engine/time/date_time.h"

namespace quorral::inline core {

/// The local dates that hold a reward of the day back. Either may be absent, as in a new game or in
/// a save from before it was kept; an absent date holds nothing back.
struct DailyDates {
    /// The date on which it was last paid.
    std::optional<DateTime> lastPaid;
    /// The date on which it became owed: the dice ran out, or the last gift was collected.
    std::optional<DateTime> owedOn;
};

/// The local midnight from which it is due: the day after the later of the dates. None when no
/// date holds it back.
std::optional<DateTime> DailyRewardDueFrom(const DailyDates& dates);

/// Whether it is due on that local date: later than each of the dates. So a move of the zone, or of
/// a clock within its tolerance, gains a day at most once, and loses it again on the way back.
bool IsDailyRewardDue(DateTime today, const DailyDates& dates);

/// A saved date more than two days after an agreed today was reckoned from a wrong time, and comes
/// back to today. Up to two days after it may be honest: the date of a zone further east, up to
/// the other side of the date line. A date that the game noted no later than the latest date that
/// was ever agreed, as it notes payments and debts, is wrong only when it lies as far after that
/// date too: otherwise it was right, and today is what an answer that the device's clock was set to
/// agree with says.
DateTime HealedDate(DateTime saved, DateTime today, std::optional<DateTime> latestAgreed = {});

}
