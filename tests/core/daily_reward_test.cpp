// A reward of the day is paid once a local date, on a date after the one that made it owed.
#include "core/network/daily_reward.h"

#include <gtest/gtest.h>

namespace quorral {
namespace {

const DateTime Friday(2027, 3, 5);

// Negative days lie before Friday: On(-1, 0, 5) is Thursday at 00:00:05.
DateTime On(int dayAfterFriday, int hour = 0, int second = 0) {
    return Friday.AddDays(dayAfterFriday) + TimeSpan::FromHours(hour) +
           TimeSpan::FromSeconds(second);
}

TEST(DailyRewardTest, DueOnlyOnADateAfterTheLastPaymentAndAfterTheDateItWasOwed) {
    struct Row {
        const char* name;
        // Holds the last payment first and the date the reward became owed second; either may be
        // none.
        DailyDates dates;
        DateTime today;
        bool due;
        /// The local midnight from which it is due; none when nothing holds it back.
        std::optional<DateTime> dueFrom;
    };
    const std::optional<DateTime> none;
    // The reward is due from the midnight after the later of the two dates: paid On(1, 10) and
    // owed On(0, 9) give On(2). At the calendar's end no day follows, so the result stays at
    // MaxValue, and the reward is not due even when today is MaxValue.
    const Row rows[] = {
        {"a new game", {none, none}, On(0, 20), true, none},
        {"paid yesterday, owed yesterday", {On(-1, 0, 5), On(-1, 15)}, On(0), true, On(0)},
        {"paid at 00:00:05, asked again at 15:00",
         {On(0, 0, 5), On(-1, 23)},
         On(0, 15),
         false,
         On(1)},
        {"owed since today, paid yesterday", {On(-1), On(0, 15)}, On(0, 23), false, On(1)},
        {"paid on the date a zone further east had, back west",
         {On(1, 10), On(0, 9)},
         On(0, 20),
         false,
         On(2)},
        {"...and on that date, back home", {On(1, 10), On(0, 9)}, On(1, 8), false, On(2)},
        {"...and on the next", {On(1, 10), On(0, 9)}, On(2), true, On(2)},
        {"never paid, owed since yesterday", {none, On(-1, 22)}, On(0), true, On(0)},
        {"paid long ago, never owed", {On(-30), none}, On(0), true, On(-29)},
        {"owed at the calendar's start",
         {none, DateTime::MinValue()},
         On(0),
         true,
         DateTime::MinValue().AddDays(1)},
        {"owed at the calendar's end",
         {none, DateTime::MaxValue()},
         DateTime::MaxValue(),
         false,
         DateTime::MaxValue()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(IsDailyRewardDue(row.today, row.dates), row.due);
        EXPECT_EQ(DailyRewardDueFrom(row.dates), row.dueFrom);
    }
}

TEST(DailyRewardTest, ADateMoreThanTwoDaysAfterTodayComesBackToToday) {
    const DateTime today = On(0, 13);
    EXPECT_EQ(HealedDate(On(1, 23), today), On(1, 23)) << "a zone further east";
    EXPECT_EQ(HealedDate(On(2, 1), today), On(2, 1)) << "across the date line";
    // Three dates ahead is too far, so the date falls back to the midnight of today, without the
    // 13 hours.
    EXPECT_EQ(HealedDate(On(3), today), On(0));
    EXPECT_EQ(HealedDate(DateTime::MaxValue(), today), On(0));
    EXPECT_EQ(HealedDate(On(-400, 9), today), On(-400, 9)) << "a date that has passed stays";
    // The date equals today and stays; the limit of two days must not overflow at the end of the
    // calendar.
    EXPECT_EQ(HealedDate(DateTime::MaxValue(), DateTime::MaxValue()), DateTime::MaxValue());
    // A payment is only made on an agreed date: one on or before the latest such date was right.
    EXPECT_EQ(HealedDate(On(3), today, On(4, 10)), On(3)) << "an answer set back to agree with";
    EXPECT_EQ(HealedDate(On(3), today, On(1, 10)), On(3)) << "paid across the date line";
    // The latest agreed date carries the same two days of tolerance: On(4, 10) reaches into day 6,
    // so day 7 is set back, while On(1, 10) still covers On(3) above.
    EXPECT_EQ(HealedDate(On(7), today, On(4, 10)), On(0)) << "beyond any agreed date";
}

}
}
