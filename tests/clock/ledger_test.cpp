#include "clock/ledger.h"

#include <gtest/gtest.h>

namespace quorral::clock {
namespace {

const std::vector<PackRule> Packs{{"weekend", true, 5, 3, 6}};

Seconds T(const char* text) {
    return *ParseTime(text);
}

/// Plays steps of a few seconds each, online, in a running game.
class Days {
public:
    explicit Days(bool honest = false) : ledger(honest, Packs) {
        At("2027-03-01T08:00:00");
        ledger.Checked();
    }

    /// A moment of world time, in the zone of the moment.
    Days& At(const char* local) {
        const Seconds universal = T(local) - offset;
        ledger.BeginStep(universal - 2, true);
        ledger.EndStep(universal, offset, 0);
        last = universal;
        return *this;
    }
    /// Just after the last moment.
    Days& Zone(Seconds change) {
        offset += change;
        ledger.ZoneChanged(++last, offset);
        return *this;
    }

    Ledger ledger;
    Seconds offset = 0;
    Seconds last = 0;
};

TEST(ClockLedger, CountsRewardsByTheMidnightsOfTheZonesPassedThrough) {
    struct Payment {
        /// In the zone after the changes.
        const char* local;
        std::vector<Seconds> zoneChangesBefore = {};
    };
    struct Case {
        const char* name;
        std::vector<Payment> payments;
        bool found;
    };
    const std::vector<Case> cases{
        {"either side of midnight", {{"2027-03-05T23:59:00"}, {"2027-03-06T00:01:00"}}, false},
        {"twice in a day", {{"2027-03-05T00:30:00"}, {"2027-03-05T23:40:00"}}, true},
        {"a few minutes early", {{"2027-03-05T00:30:00"}, {"2027-03-05T23:55:00"}}, false},
        {"one hop east after an evening's",
         {{"2027-03-05T20:00:00"}, {"2027-03-06T01:05:00", {5 * Hour}}},
         true},
        {"daylight saving before midnight",
         {{"2027-03-05T23:30:00"}, {"2027-03-06T00:35:00", {Hour}}},
         false},
        {"west, and the next midnight there",
         {{"2027-03-06T01:00:00"}, {"2027-03-06T00:00:30", {-10 * Hour}}},
         false},
        {"west and east again",
         {{"2027-03-06T01:00:00", {5 * Hour}}, {"2027-03-06T01:03:00", {-5 * Hour, 5 * Hour}}},
         true},
        {"three around one midnight",
         {{"2027-03-05T23:55:00"}, {"2027-03-05T23:57:00"}, {"2027-03-05T23:59:00"}},
         true},
    };
    for (const Case& test : cases) {
        Days days;
        for (const Payment& payment : test.payments) {
            for (const Seconds change : payment.zoneChangesBefore) days.Zone(change);
            days.At(payment.local).ledger.DicePaid();
        }
        EXPECT_EQ(!days.ledger.Findings().empty(), test.found) << test.name;
    }
}

TEST(ClockLedger, HoldsAPackToItsWeek) {
    Days days;
    days.At("2027-03-05T11:45:00").ledger.CardPaid("weekend");
    EXPECT_EQ(days.ledger.Findings().size(), 1u) << "before its window opens at noon on Friday";

    Days late;
    late.At("2027-03-06T10:00:00").ledger.CardPaid("weekend");
    late.At("2027-03-08T23:00:00").ledger.CardPaid("weekend");
    EXPECT_TRUE(late.ledger.Findings().empty()) << "a run from Saturday ends on Tuesday";
    late.At("2027-03-09T08:00:00").ledger.CardPaid("weekend");
    EXPECT_EQ(late.ledger.Findings().size(), 1u) << "after it";

    Days twice;
    for (int card = 0; card < 6; ++card) twice.At("2027-03-05T13:00:00").ledger.CardPaid("weekend");
    EXPECT_TRUE(twice.ledger.Findings().empty());
    twice.At("2027-03-12T13:00:00").ledger.CardPaid("weekend");
    EXPECT_EQ(twice.ledger.Findings().size(), 1u) << "once completed, never again";
}

TEST(ClockLedger, OwesAnHonestPlayerTheRefillOnceOnlineAfterMidnight) {
    Days days(true);
    days.At("2027-03-05T20:00:00").ledger.DiceHeld(0);
    days.ledger.NetworkChanged(false);
    days.At("2027-03-06T08:00:00").ledger.Settle();
    days.ledger.NetworkChanged(true);
    days.At("2027-03-06T08:00:10").ledger.Settle();
    EXPECT_TRUE(days.ledger.Findings().empty()) << "not before the game has asked again";

    days.ledger.Checked();
    days.At("2027-03-06T08:00:20").ledger.DicePaid();
    days.ledger.DiceHeld(10);
    days.ledger.Settle();
    EXPECT_TRUE(days.ledger.Findings().empty());

    days.At("2027-03-06T09:00:00").ledger.DiceHeld(0);
    days.At("2027-03-07T00:11:00").ledger.Settle();
    EXPECT_TRUE(days.ledger.Findings().empty()) << "two seconds of frames are not yet too late";
    days.At("2027-03-07T00:11:30").ledger.Settle();
    EXPECT_EQ(days.ledger.Findings().size(), 1u);
}

}
}
