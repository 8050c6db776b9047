// The configuration of the reward calendar.
#pragma once

#include "core/records/record.h"

namespace quorral::rewards::calendar {

enum class RewardType { Coins, Energy, Puzzle };

namespace config {

struct Reward {
    RewardType type = RewardType::Coins;
    int amount = 0;

    void Describe(RecordFields& fields) { fields.Add("type", type).Add("amount", amount); }
};

struct CalendarItem {
    /// The number shown on a daily item; the progress at which a monthly one pays.
    int day = 0;
    std::vector<Reward> rewards;

    void Describe(RecordFields& fields) { fields.Add("day", day).Add("rewards", rewards); }
};

struct Calendar {
    static constexpr auto Key = "Calendar";

    /// Not used: a new day always begins at midnight.
    TimeSpan resetTime;
    /// The puzzles that receive the calendar's pieces, in order.
    std::vector<int> weeklyPuzzles;
    std::vector<CalendarItem> monthlyRewards;
    /// Seven of them.
    std::vector<CalendarItem> dailyRewards;

    void Describe(RecordFields& fields) {
        fields.Add("resetTime", resetTime).Add("weeklyPuzzles", weeklyPuzzles);
        fields.Add("monthlyRewards", monthlyRewards).Add("dailyRewards", dailyRewards);
    }
};

}
}
