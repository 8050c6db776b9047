/*
 * Dates and time spans are plain values here, so each check stands alone and needs neither engine
 * nor fixture. Texts are read and written back, limits are crossed on purpose, and malformed input
 * must give an empty result instead of an exception. Arithmetic that leaves the range throws.
 */
#include "engine/time/date_time.h"

#include <gtest/gtest.h>

namespace quorral {
namespace {

TEST(DateTimeTest, CountsFromYearOneAndKnowsLeapDays) {
    // 719,162 days lie between the first day of year 1 and 1970, each with 864,000,000,000 ticks
    // of 100 nanoseconds.
    EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime(2028, 2, 28, 23).AddHours(1).ToString(), "2028-02-29T00:00:00");
    EXPECT_EQ(DateTime::Parse(DateTime::MaxValue().ToString()), DateTime::MaxValue());
    EXPECT_EQ(DateTime::Parse("0001-01-01"), DateTime::MinValue());
    EXPECT_THROW(DateTime::MinValue().AddSeconds(-1), std::out_of_range);
    // In turn: a leap day in a common year, an hour of 24, a T with no time after it, trailing
    // text, and nothing at all.
    for (const char* text : {"2027-02-29", "2027-03-05T24:00", "2027-03-05T", "2027-03-05 x", ""}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST(DateTimeTest, ReadsOnlyTheExactHttpForm) {
    EXPECT_EQ(DateTime::ParseHttpDate("Tue, 05 Mar 2024 23:30:00 GMT"),
              DateTime(2024, 3, 5, 23, 30));
    // The 5th of March 2024 was a Tuesday, so the wrong weekday is refused, as are a day of one
    // digit and a zone other than GMT.
    for (const char* text : {"Mon, 05 Mar 2024 23:30:00 GMT", "Tue, 5 Mar 2024 23:30:00 GMT",
                             "Tue, 05 Mar 2024 23:30:00 CET"}) {
        EXPECT_FALSE(DateTime::ParseHttpDate(text)) << text;
    }
}

TEST(TimeSpanTest, ReadsAndWritesItsTexts) {
    for (const char* text : {"00:30:00", "-2.04:00:01.5000000"}) {
        EXPECT_EQ(TimeSpan::Parse(text).value().ToString(), text);
    }
    // A number on its own means days.
    EXPECT_EQ(TimeSpan::Parse("2"), TimeSpan::FromHours(48));
    // Hours stop at 23; a full day has to be written in the part for days.
    EXPECT_FALSE(TimeSpan::Parse("24:00:00"));
    // 31.5 hours are one day and 07:30, and the default format leaves the day out.
    EXPECT_EQ(TimeSpan::FromHours(31.5).Format(), "07:30:00");
    // The escaped m is a literal letter, and the minus sign does not appear in a custom format.
    EXPECT_EQ(TimeSpan::FromSeconds(-65).Format("m\\m ss"), "1m 05");
    EXPECT_THROW(TimeSpan::MaxValue() + TimeSpan::FromTicks(1), std::overflow_error);
}

}
}
