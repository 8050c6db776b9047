// The rewards of the day follow one clock: against a player who moves the device's clock, its zone
// and the network, and beside them the honest player, who never waits.
#include "support/daily_rewards_test.h"

namespace quorral {
namespace {

using rewards::photo_packs::PackProgress;

/// Friday 2027-03-05, 20:00, universal time and the device's first zone alike.
const DateTime Friday8pm(2027, 3, 5, 20);
/// The midnight that follows it.
const DateTime Saturday(2027, 3, 6);

class OneClockTest : public DailyRewardsTest {
protected:
    // Counts refills by the reports whose source is the dice manager, not by the dice held, which
    // Play spends again. The count runs on, so tests compare it with a reading taken earlier.
    int Refills() const {
        const auto sources = Reported("product_movement", "source");
        return static_cast<int>(std::count(sources.begin(), sources.end(), "dice_manager"));
    }
};

/// A daily reward, as the player plays for it: the dice, spent whenever there are any, or the
/// calendar's gift, taken whenever it is offered.
enum class Daily { Dice, Calendar };

// Runs the same histories against both rewards, so the dice and the calendar are held to one rule
// about dates.
class DailyRewardTest : public OneClockTest, public testing::WithParamInterface<Daily> {
protected:
    bool IsCalendar() const { return GetParam() == Daily::Calendar; }
    // Called wherever a player might try for the reward; it does nothing when none is there. The
    // dice are emptied at once, so that a refill is due again.
    void Play() {
        if (IsCalendar()) return TryTheGift();
        if (DiceHeld() > 0) SetDice(0);
    }
    // The gifts are counted as TryTheGift takes them, the refills from the reports.
    int Paid() const { return IsCalendar() ? _gifts : Refills(); }
};

INSTANTIATE_TEST_SUITE_P(, DailyRewardTest, testing::Values(Daily::Dice, Daily::Calendar),
                         [](const auto& info) {
                             // Names the test after the reward instead of its index.
                             return info.param == Daily::Dice ? "Dice" : "Calendar";
                         });

/// One step of a history that plays out after the reward was taken on Friday at 20:00.
struct History {
    const char* name;
    std::function<void()> run;
    /// Paid by the end, beyond the first.
    int more;
};

// Every history starts on Friday at 20:00 in universal time and plays once before it runs.
// SleepUntil takes times in that first zone, wherever the device has moved to since, so local
// dates have to be worked out from the moves.
TEST_P(DailyRewardTest, EachComesOnceALocalDateWhereverThePlayerGoes) {
    const History histories[] = {
        {"round trips east and west, online: the date east once",
         [this] {
             // Five hours east it is Saturday 01:00, which pays. Back home it is Friday again, and
             // the later trips land on the same Saturday, so four trips pay once.
             for (int trip = 0; trip < 4; ++trip) {
                 MoveZone(Hours(5));
                 Play();
                 MoveZone(-Hours(5));
                 Play();
                 Sleep(Minutes(1));
             }
         },
         1},
        {"one hop east, to the next date, and its midnight in the zone that was left",
         [this] {
             MoveZone(Hours(5));
             Play();
             // In the new zone this is 05:00 on the Saturday already paid for, so the midnight
             // left behind brings nothing.
             SleepUntil(Saturday + TimeSpan::FromSeconds(20));
             Play();
         },
         1},
        {"across the date line and back",
         [this] {
             // Fourteen hours east is Saturday 10:00, which pays. The next move lands on Friday
             // 08:00 and the last on Friday 20:00, both dates that are over for the reward.
             MoveZone(Hours(14));
             Play();
             MoveZone(-Hours(26));
             Play();
             MoveZone(Hours(12));
             Play();
         },
         1},
        {"the date line, there and back every day",
         [this] {
             // Starts from Friday 08:00 at twelve hours west. Each day the hop of 26 hours reaches
             // the next date at 10:00, first Saturday, then Sunday, then Monday: three payments.
             // The way back reaches none.
             MoveZone(-Hours(12));
             for (int day = 0; day < 3; ++day) {
                 MoveZone(Hours(26));
                 Play();
                 MoveZone(-Hours(26));
                 Play();
                 Sleep(Hours(24));
             }
         },
         3},
        {"midnight chased west, an hour at a time",
         [this] {
             MoveZone(Hours(3));
             Play();
             for (int hour = 0; hour < 15; ++hour) {
                 // Each round moves an hour west and then waits an hour, so the local time stays
                 // at Friday 23:00. After fifteen rounds the zone has gone from three hours east
                 // to twelve west without a midnight.
                 MoveZone(-Hours(1));
                 Sleep(Hours(1));
                 Play();
             }
             // Friday 23:00 at twelve hours west of universal time: then its own midnight.
             SleepUntil(DateTime(2027, 3, 6, 12) + TimeSpan::FromSeconds(20));
             Play();
         },
         1},
        {"a flight nine hours east, landing on the next date before the midnight left behind",
         [this] {
             // It is 21:00 when the flight starts and Saturday 06:00 where it lands. The new date
             // pays at once, with no wait for the old zone's midnight.
             Sleep(Hours(1));
             MoveZone(Hours(9));
             Play();
         },
         1},
        {"a flight nine hours west and back, online",
         [this] {
             MoveZone(-Hours(9));
             Play();
             // Not at the midnight of the zone that was left, still Friday here...
             SleepUntil(Saturday + TimeSpan::FromSeconds(20));
             Play();
             // ...but at the new zone's, and the next date back home.
             SleepUntil(Saturday + Hours(9) + TimeSpan::FromSeconds(20));
             Play();
             MoveZone(Hours(9));
             Play();
             // This is Sunday 23:59 at home. Sunday's reward has been waiting since its midnight
             // and is taken here, the second of three; Monday's follows a minute later.
             SleepUntil(Saturday + Hours(48) - Minutes(1));
             Play();
             SleepUntil(Saturday + Hours(48) + TimeSpan::FromSeconds(20));
             Play();
         },
         3},
        {"online every day",
         [this] {
             for (int day = 0; day < 3; ++day) {
                 // Tries twenty seconds before each midnight and twenty after. A payment that came
                 // early would still leave the total right for these days, so the total guards
                 // against a second one.
                 SleepUntil(Saturday + Hours(24 * day) - TimeSpan::FromSeconds(20));
                 Play();
                 SleepUntil(Saturday + Hours(24 * day) + TimeSpan::FromSeconds(20));
                 Play();
             }
         },
         3},
        {"two days offline",
         [this] {
             Network(NetworkState::Off);
             // Fifty hours lead to Sunday 22:00, past two midnights, yet one payment is due in
             // all. Missed days don't pile up, and going online again must not pay a second time.
             Sleep(Hours(50));
             Play();
             Network(NetworkState::On);
             ComeBack();
             Play();
         },
         1},
        {"asleep across midnight",
         [this] {
             // Moves the clock without running the game, so no frame sees midnight go by. The
             // reward has to be found on coming back, at 06:00.
             host.clock.Pass(Hours(10));
             ComeBack();
             Play();
         },
         1},
        {"daylight saving begins at two",
         [this] {
             SleepUntil(Saturday + TimeSpan::FromSeconds(20));
             Play();
             SleepUntil(Saturday + Hours(2));
             MoveZone(Hours(1));
             // Sunday's midnight, now an hour earlier in universal time.
             SleepUntil(Saturday + Hours(23) - TimeSpan::FromSeconds(20));
             Play();
             SleepUntil(Saturday + Hours(23) + TimeSpan::FromSeconds(20));
             Play();
         },
         2},
        {"daylight saving ends at two",
         [this] {
             SleepUntil(Saturday + TimeSpan::FromSeconds(20));
             Play();
             SleepUntil(Saturday + Hours(2));
             MoveZone(-Hours(1));
             // The day has 25 hours. At this point it is only 23:00 on Saturday locally, so the
             // first try pays nothing and the one an hour later pays for Sunday.
             SleepUntil(Saturday + Hours(24) + TimeSpan::FromSeconds(20));
             Play();
             SleepUntil(Saturday + Hours(25) + TimeSpan::FromSeconds(20));
             Play();
         },
         2},
    };
    for (const History& history : histories) {
        SCOPED_TRACE(history.name);
        _gifts = 0;
        StartAt(Friday8pm);
        const int before = Paid();
        Play();
        history.run();
        // The first Play takes a gift from the calendar, but with the dice it only spends what a
        // new game holds. That is why the calendar counts one more than the history's own number.
        EXPECT_EQ(Paid() - before, (IsCalendar() ? 1 : 0) + history.more);
    }
}

TEST_P(DailyRewardTest, AClockAFewMinutesOffIsPaidOnceAtItsOwnMidnight) {
    for (const TimeSpan off : {Minutes(9), -Minutes(5)}) {
        SCOPED_TRACE(testing::Message() << "device off by " << off.TotalMinutes() << " min");
        _gifts = 0;
        // The second argument is how far the device is from the true time. Nine minutes fast it
        // starts at 23:49, five slow at 23:35, so its midnight comes 11 or 25 minutes later and
        // the server's after 20.
        StartAt(DateTime(2027, 3, 5, 23, 40), off);
        Play();
        const int before = Paid();
        std::optional<DateTime> paidAt;
        // Forty minutes take in both midnights in either case, so a payment at each of them would
        // be counted as two.
        for (int minute = 0; minute < 40; ++minute) {
            Sleep(Minutes(1));
            Play();
            // Keeps the first payment only, read from the device's own clock, since its midnight
            // is the one that counts.
            if (!paidAt && Paid() > before) paidAt = DateTime::Now();
        }
        EXPECT_EQ(Paid() - before, 1);
        ASSERT_TRUE(paidAt);
        EXPECT_EQ(paidAt->Date(), Saturday);
        // Play runs once a minute, so the first try after midnight comes within about a minute of
        // it; two leave some slack.
        EXPECT_LT(paidAt->TimeOfDay(), Minutes(2)) << "paid at " << paidAt->ToString();
    }
}

TEST_F(OneClockTest, ASlowClockShowsTheRefillAtItsOwnMidnight) {
    StartAt(DateTime(2027, 3, 6, 0, 1), -Minutes(5));
    SetDice(0);
    // The true time is 00:01, but the device shows 23:56. Four minutes are left to its midnight,
    // whereas the server's next one is almost a day away.
    EXPECT_GT(Get<DiceManager>().TimeLeft(), Minutes(3));
    EXPECT_LT(Get<DiceManager>().TimeLeft(), Minutes(5));
}

TEST_F(OneClockTest, ADifferenceOfASetClockIsNeverInDoubt) {
    // The weekend pack runs; late on Saturday, offline, the clock goes back within the date.
    StartAt(DateTime(2027, 3, 5, 13));
    Get<PhotoPackManager>().CompleteStep("weekend");
    SleepUntil(DateTime(2027, 3, 6, 23));
    Network(NetworkState::Off);
    // Goes from Saturday 23:00 to 01:00 on the same Saturday. The dates don't differ yet, so only
    // the memory of the change can tell later that the clock was set.
    SetClock(-Hours(22));
    ASSERT_EQ(Step("weekend"), 1) << "the dates still agree";
    SleepUntil(DateTime(2027, 3, 7, 0, 1));
    // The device shows Saturday 02:01 while the carried time is already on Sunday. As the clock
    // was set, the pack is dropped at once, even with no server to ask.
    EXPECT_FALSE(Get<NetworkTimeProvider>().IsDateInDoubt());
    EXPECT_EQ(Step("weekend"), -1) << "the pack was kept for a set clock";

    // A clock that drifted a quarter of an hour slow is given the doubt until its own midnight.
    StartAt(DateTime(2027, 3, 5, 13), -Minutes(15));
    Get<PhotoPackManager>().CompleteStep("weekend");
    Network(NetworkState::Off);
    SleepUntil(DateTime(2027, 3, 7, 0, 5));
    // The device shows Saturday 23:50, so the dates differ here too, but nobody set this clock and
    // the pack stays. Eleven minutes later the device reaches Sunday 00:01 and the dates agree
    // again.
    EXPECT_TRUE(Get<NetworkTimeProvider>().IsDateInDoubt());
    EXPECT_EQ(Step("weekend"), 1);
    SleepUntil(DateTime(2027, 3, 7, 0, 16));
    EXPECT_TRUE(Get<NetworkTimeProvider>().IsDateHonest());
    EXPECT_EQ(Step("weekend"), 1);
}

TEST_F(OneClockTest, TheClockBelievesAPhoneWithinTheToleranceAndNoFurther) {
    // Seconds of the reward clock ahead of the world's time, in the device's zone; the server's
    // time comes in whole seconds.
    const auto ahead = [this] {
        // Zero means the reward clock follows the true time; any other value is how far it goes
        // along with the phone. The checks allow a second either way for the server's whole
        // seconds.
        return (Get<NetworkTimeProvider>().Now() - host.clock.WorldLocal()).TotalSeconds();
    };
    const auto honest = [] { return Get<NetworkTimeProvider>().IsDateHonest(); };
    const DateTime friday1pm(2027, 3, 5, 13);
    struct Row {
        const char* name;
        DateTime start;
        /// How far the phone was off before the game was installed.
        TimeSpan off;
        std::function<void()> run;
    };
    const Row rows[] = {
        {"nine minutes fast from install, and set right by the system", friday1pm, Minutes(9),
         [&] {
             Get<PhotoPackManager>().CompleteStep("weekend");
             TryTheGift();
             SleepUntil(DateTime(2027, 3, 5, 18));
             SetClock(-Minutes(9));
             EXPECT_NEAR(ahead(), 0, 1) << "the day turns with the world's";
             // By the nine minutes that the phone was fast, this would have been midnight. The old
             // offset must not linger and turn the day here.
             SleepUntil(DateTime(2027, 3, 5, 23, 51));
             EXPECT_TRUE(honest());
             EXPECT_EQ(Step("weekend"), 1);
             // The dice run out five minutes before the true midnight, so the refill that follows
             // shows which midnight the countdown was set for.
             SleepUntil(DateTime(2027, 3, 5, 23, 55));
             SetDice(0);
             SleepUntil(Saturday - TimeSpan::FromSeconds(20));
             EXPECT_EQ(DiceHeld(), 0);
             EXPECT_FALSE(GiftWaits());
             SleepUntil(Saturday + TimeSpan::FromSeconds(20));
             EXPECT_EQ(DiceHeld(), DiceManager::TickAmount);
             EXPECT_TRUE(GiftWaits());
         }},
        {"drifting ninety seconds fast after install",
         friday1pm,
         {},
         [&] {
             Get<PhotoPackManager>().CompleteStep("weekend");
             TryTheGift();
             for (int hour = 0; hour < 9; ++hour) {
                 Sleep(Hours(1));
                 // The steps add up: nine of ten seconds make ninety, each far too small to stand
                 // out by itself.
                 SetClock(TimeSpan::FromSeconds(10));
             }
             EXPECT_NEAR(ahead(), 90, 1) << "its own time";
             // The phone shows Saturday 00:00:30 while the server is still on Friday. Within the
             // tolerance the phone's date is the one that pays.
             SleepUntil(Saturday - TimeSpan::FromSeconds(60));
             EXPECT_TRUE(honest());
             EXPECT_TRUE(GiftWaits()) << "at its own midnight";
             EXPECT_EQ(Step("weekend"), 1);
             SleepUntil(DateTime(2027, 3, 7, 23));
             EXPECT_EQ(Step("weekend"), 1) << "for the pack's whole run";
         }},
        {"drifting ninety seconds slow after install",
         friday1pm,
         {},
         [&] {
             Get<PhotoPackManager>().CompleteStep("weekend");
             TryTheGift();
             for (int hour = 0; hour < 9; ++hour) {
                 Sleep(Hours(1));
                 SetClock(-TimeSpan::FromSeconds(10));
             }
             Sleep(Minutes(1));
             EXPECT_NEAR(ahead(), -90, 1) << "its own time, caught up with";
             // The reverse of the fast phone: the server has reached Saturday but the phone shows
             // Friday 23:59. The date counts as honest, and the gift waits for the phone's
             // midnight.
             SleepUntil(Saturday + TimeSpan::FromSeconds(30));
             EXPECT_TRUE(honest()) << "still Friday here";
             EXPECT_FALSE(GiftWaits());
             EXPECT_EQ(Step("weekend"), 1);
             SleepUntil(Saturday + TimeSpan::FromSeconds(120));
             EXPECT_TRUE(GiftWaits()) << "at its own midnight";
             EXPECT_EQ(Step("weekend"), 1);
         }},
        {"set nine minutes forward at 23:55, and back",
         Friday8pm,
         {},
         [&] {
             TryTheGift();
             SleepUntil(DateTime(2027, 3, 5, 23, 55));
             // The phone jumps to Saturday 00:04, five minutes past a midnight that is still five
             // minutes off. Nine minutes are within the tolerance, so the reward clock goes along.
             SetClock(Minutes(9));
             EXPECT_NEAR(ahead(), 9 * 60, 1);
             TryTheGift();
             EXPECT_EQ(_gifts, 2) << "those minutes early, once";
             SetClock(-Minutes(9));
             EXPECT_NEAR(ahead(), 0, 1);
             // The true Saturday begins for the second time as the player sees it. The date
             // already paid for is remembered, so the next gift is Sunday's.
             SleepUntil(Saturday + Minutes(1));
             TryTheGift();
             EXPECT_EQ(_gifts, 2) << "not again on the date it paid for";
             SleepUntil(Saturday + Hours(24) + TimeSpan::FromSeconds(20));
             TryTheGift();
             EXPECT_EQ(_gifts, 3);
         }},
        {"set two hours forward",
         Friday8pm,
         {},
         [&] {
             TryTheGift();
             SleepUntil(DateTime(2027, 3, 5, 22, 30));
             // The phone shows Saturday 00:30 and the server Friday 22:30. Two hours are beyond
             // the tolerance, so the reward clock stays with the server and no gift is offered.
             SetClock(Hours(2));
             EXPECT_NEAR(ahead(), 0, 1) << "the server's time";
             EXPECT_FALSE(honest());
             EXPECT_FALSE(GiftWaits());
             SleepUntil(Saturday + TimeSpan::FromSeconds(20));
             EXPECT_TRUE(honest()) << "the dates agree again";
             EXPECT_TRUE(GiftWaits());
         }},
        {"set a day forward, then back a few minutes",
         Friday8pm,
         {},
         [&] {
             TryTheGift();
             SetClock(TimeSpan::FromDays(1));
             // A step of five minutes would be believed from a right clock. Here the phone is
             // still almost a day off, so the small step must not bring belief back.
             SetClock(-Minutes(5));
             EXPECT_NEAR(ahead(), 0, 1) << "still the server's time";
             EXPECT_FALSE(GiftWaits());
         }},
        {"set two hours back",
         Friday8pm,
         {},
         [&] {
             TryTheGift();
             SleepUntil(DateTime(2027, 3, 5, 23, 30));
             SetClock(-Hours(2));
             EXPECT_NEAR(ahead(), 0, 1);
             // The phone shows Friday 22:00, so the gift is held back although the true Saturday
             // has begun. Once the clock is set right, it is there without a further wait.
             SleepUntil(Saturday + TimeSpan::FromSeconds(20));
             EXPECT_FALSE(GiftWaits());
             SetClock(Hours(2));
             EXPECT_TRUE(GiftWaits());
         }},
        {"set three days forward offline, and back before going online",
         Friday8pm,
         {},
         [&] {
             Network(NetworkState::Off);
             SetClock(TimeSpan::FromDays(3));
             EXPECT_NEAR(ahead(), 0, 1) << "the latest time seen, carried on";
             // The dice run out while the phone shows a date three days on. The countdown must aim
             // at the true next midnight, or the refill would come days late.
             SetDice(0);
             SetClock(-TimeSpan::FromDays(3));
             Network(NetworkState::On);
             ComeBack();
             SleepUntil(Saturday + TimeSpan::FromSeconds(20));
             EXPECT_EQ(DiceHeld(), DiceManager::TickAmount);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        _gifts = 0;
        StartAt(row.start, row.off);
        row.run();
    }
}

TEST_F(OneClockTest, TheLatestTimeSeenIsAFloorNeverALock) {
    struct Case {
        const char* name;
        DateTime saved;
        /// The countdown that the save holds.
        DiceManager::DiceContainer dice;
    };
    const Case cases[] = {
        {"a wrong answer in 2100, the refill reckoned from it",
         DateTime(2100, 1, 1),
         {DateTime(2100, 1, 2), true, {}, {}, {}}},
        {"a time at the calendar's end, no countdown", DateTime(9999, 12, 31), {}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        StartAt(Friday8pm);
        SetDice(0);
        // Loaded offline, where the floor is all there is, then online.
        host.network.state = NetworkState::Off;
        // Puts the far date in the save as the latest time seen. A clock that refused to go below
        // it would stand still until that year.
        KillAndRestartWith<DataSaver>([&](DataSaver& saver) {
            saver.PutData(NetworkTimeProvider::LatestTimeKey, row.saved);
        });
        // Replaces the whole dice record, so the first case has a countdown into 2100 and the
        // second none at all.
        KillAndRestartWith<DiceManager::DiceContainer>(
            [&](DiceManager::DiceContainer& dice) { dice = row.dice; });
        EXPECT_TRUE(Get<DiceManager>().TimeLeft() > TimeSpan()) << "a countdown runs";
        Network(NetworkState::On);
        ComeBack();
        const int before = Refills();
        // Once the server has answered, the stored time must have come down too; otherwise the
        // next offline launch would start from the far date again.
        EXPECT_LT(Get<DataSaver>().GetData<DateTime>(NetworkTimeProvider::LatestTimeKey),
                  DateTime(2028, 1, 1));
        SleepUntil(Saturday - TimeSpan::FromSeconds(20));
        // The count was taken after going online. A refill here would mean that the repair itself
        // paid out ahead of midnight.
        EXPECT_EQ(Refills(), before);
        SleepUntil(Saturday + TimeSpan::FromSeconds(20));
        EXPECT_EQ(Refills(), before + 1) << "the refill at the next midnight";
    }
}

TEST_F(OneClockTest, ASavedDateFarAheadComesBackToTodayOnlyWhileTheDatesAgree) {
    const DateTime farAhead(2100, 1, 1, 9);
    for (const bool skewed : {true, false}) {
        SCOPED_TRACE(skewed ? "a skewed answer" : "the dates agree");
        StartAt(Friday8pm);
        SetDice(0);
        // In the first round the server is three days off, so the dates differ when the far dates
        // are loaded. In the second they agree.
        host.network.serverAhead = skewed ? TimeSpan::FromDays(3) : TimeSpan();
        KillAndRestartWith<DiceManager::DiceContainer>([&](auto& dice) {
            dice.countDown = farAhead;
            dice.lastRefillDate = farAhead;
        });
        KillAndRestartWith<CalendarManager::CalendarSaveContainer>(
            [&](auto& calendar) { calendar.lastCollectedDate = farAhead; });
        // Gives the managers a few frames to look at the loaded dates and correct them.
        RunFrames(3);
        const auto saved =
            Get<CalendarManager>().GetInstance().As<CalendarManager::CalendarSaveContainer>();
        // With the skewed server the saved date must be kept as it is, since a wrong answer is no
        // ground for rewriting it. When the dates agree it must have changed.
        EXPECT_EQ(saved.lastCollectedDate == farAhead, skewed);
        host.network.serverAhead = {};
        // What follows holds only where the date was brought back: it counts as collected today,
        // so both rewards come at the next midnight.
        if (skewed) continue;
        EXPECT_FALSE(GiftWaits()) << "collected today";
        SleepUntil(Saturday - TimeSpan::FromSeconds(20));
        EXPECT_EQ(DiceHeld(), 0);
        SleepUntil(Saturday + TimeSpan::FromSeconds(20));
        EXPECT_TRUE(GiftWaits());
        EXPECT_EQ(DiceHeld(), DiceManager::TickAmount);
    }
}

TEST_F(OneClockTest, AWrongAnswerThatTheClockWasSetToAgreeWithDatesNothingBack) {
    // Saturday's rewards are either taken before the wrong answer or still ahead, and in the last
    // round the device restarts as well, which ends the carrying of time by its boot clock.
    for (const auto& [paidBefore, restarted] :
         {std::pair{true, false}, {false, false}, {true, true}}) {
        SCOPED_TRACE(testing::Message()
                     << (paidBefore ? "Saturday's rewards taken" : "Friday's gift taken")
                     << (restarted ? ", the device restarted" : ""));
        _gifts = 0;
        StartAt(Friday8pm);
        TryTheGift();
        // With no dice the refill on Saturday can be seen. In the other round one die is left, so
        // that the dice run out only under the wrong date.
        SetDice(paidBefore ? 0 : 1);
        if (paidBefore) {
            SleepUntil(Saturday + TimeSpan::FromSeconds(20));
            ASSERT_EQ(DiceHeld(), DiceManager::TickAmount);
            TryTheGift();
        }
        // The next date not yet paid for: Sunday when Saturday's rewards were taken, otherwise
        // Saturday.
        const DateTime nextMidnight = paidBefore ? Saturday + Hours(24) : Saturday;
        // A server three days behind, and the clock set to agree with it; the last die is spent
        // meanwhile.
        host.network.serverAhead = -TimeSpan::FromDays(3);
        // Device and server now agree on a date three days back, so comparing the two finds
        // nothing amiss. Only times seen earlier can tell.
        SetClock(-TimeSpan::FromDays(3));
        if (restarted) host.clock.Restart();
        ComeBack(Return::Relaunch);
        // Earlier than a time agreed on since the device started, it is no date; after a restart
        // it is believed, and what it pays is dated by the time agreed on before.
        EXPECT_EQ(Get<NetworkTimeProvider>().CurrentDate().has_value(), restarted);
        SetDice(0);
        TryTheGift();
        // The count must stay as it was before the wrong answer, whether or not the date was
        // believed.
        EXPECT_EQ(_gifts, paidBefore ? 2 : 1) << "a gift for a day long past";
        // Then both put right again.
        host.network.serverAhead = {};
        SetClock(TimeSpan::FromDays(3));
        ComeBack();
        ASSERT_TRUE(Get<NetworkTimeProvider>().IsDateHonest());
        // The right date is one whose gift was taken, and the dice ran out on it. If either had
        // been dated three days back, a reward would be waiting now.
        EXPECT_FALSE(GiftWaits());
        EXPECT_EQ(DiceHeld(), 0);
        SleepUntil(nextMidnight + TimeSpan::FromSeconds(20));
        EXPECT_TRUE(GiftWaits());
        EXPECT_EQ(DiceHeld(), DiceManager::TickAmount);
    }
}

TEST_F(OneClockTest, AClockPutBackBeforeAnOfflineLaunchBringsNoRefillForward) {
    struct Case {
        const char* name;
        bool restarted;
        /// From the last time online to the offline launch.
        TimeSpan away;
        TimeSpan putBack;
    };
    const Case cases[] = {
        {"the same boot", false, Hours(2), TimeSpan::FromDays(1)},
        {"the device restarted", true, Hours(2), TimeSpan::FromDays(1)},
        {"the device restarted, two days later", true, TimeSpan::FromDays(2),
         TimeSpan::FromDays(2)},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        StartAt(Friday8pm);
        // One die is left, so no refill is being counted down when the game closes.
        SetDice(1);
        RunFrames(3);
        host.Quit();
        host.clock.Pass(row.away);
        if (row.restarted) host.clock.Restart();
        host.network.state = NetworkState::Off;
        // The clock goes back while the game is closed and the launch is offline, so neither a
        // running game nor the server sees it happen.
        host.clock.Set(-row.putBack);
        RestartGame();
        // The dice run out offline, on a date that the boot clock puts right once the server
        // answers.
        SetDice(0);
        // The true midnight after the launch, whatever the clock shows: Saturday after two hours
        // away, Monday after two days.
        const DateTime midnight = (Friday8pm + row.away).Date().AddDays(1);
        const int before = Refills();
        // Set right again, online, before the real midnight.
        SetClock(row.putBack);
        Network(NetworkState::On);
        ComeBack();
        // In the first case the launch shows Thursday 22:00, whose midnight is long past in truth.
        // A countdown kept from that date would pay as soon as the clock is right, so the dice
        // must still be empty of refills here.
        SleepUntil(midnight - TimeSpan::FromSeconds(20));
        EXPECT_EQ(Refills(), before);
        SleepUntil(midnight + TimeSpan::FromSeconds(20));
        EXPECT_EQ(Refills(), before + 1);
    }
}

TEST_F(OneClockTest, DiceThatRanOutOfflineComeOnceOnlineAfterARestart) {
    StartAt(Friday8pm);
    // Leaves a die to spend after the offline launch, so the dice run out with no server to date
    // it.
    SetDice(1);
    host.network.state = NetworkState::Off;
    RestartGame();
    SetDice(0);
    RunFrames(3);
    host.Quit();
    // Ends on Monday at 20:00, three midnights on, yet a single refill is owed.
    host.clock.Pass(TimeSpan::FromDays(3));
    // A restart begins a new boot clock, so the three days can't be measured from the time before
    // it.
    host.clock.Restart();
    // An offline launch first, which sees the latest time move on, then the network.
    RestartGame();
    host.network.state = NetworkState::On;
    ComeBack();
    // The new launch must not start the countdown afresh from today, or the player would wait for
    // one more midnight.
    EXPECT_EQ(DiceHeld(), DiceManager::TickAmount) << "owed since Saturday";
}

TEST_F(OneClockTest, SavedDatesAtTheEndsOfTheCalendarStartAndPlay) {
    const DateTime ends[] = {DateTime::MinValue(), DateTime::MaxValue()};
    // Far zones on both sides, so that shifting a date at either end of the calendar by its offset
    // would leave the range of DateTime.
    const TimeSpan zones[] = {-Hours(12), Hours(14)};
    // No zone is that far off, nor a boot that far along.
    KillAndRestartWith<DataSaver>([](DataSaver& saver) {
        saver.PutData(
            NetworkTimeProvider::LatestBootKey,
            NetworkTimeProvider::BootMark{"boot-1", TimeSpan::MinValue(), TimeSpan::MinValue()});
    });
    KillAndRestartWith<DiceManager::DiceContainer>(
        [](auto& dice) { dice.utcOffset = TimeSpan::MinValue(); });
    KillAndRestartWith<CalendarManager::CalendarSaveContainer>(
        [](auto& calendar) { calendar.utcOffset = TimeSpan::MaxValue(); });
    // Offsets at the ends of TimeSpan were loaded above; the game must have come through them
    // before the dates are tried.
    ASSERT_TRUE(IsInMainScene());
    for (const DateTime end : ends) {
        for (const TimeSpan zone : zones) {
            SCOPED_TRACE(testing::Message() << end.ToString() << " in zone " << zone.TotalHours());
            StartAt(DateTime(2027, 3, 5, 13));
            Get<PhotoPackManager>().CompleteStep("weekend");
            MoveZone(zone);
            SetDice(0);
            // Three saves are spoilt one after another, each with a launch of its own, so every
            // later launch also carries the dates from before.
            KillAndRestartWith<std::vector<PackProgress>>([&](auto& packs) {
                for (auto& pack : packs) pack.endDate = end;
            });
            KillAndRestartWith<DiceManager::DiceContainer>([&](auto& dice) {
                dice.countDown = end;
                // The saved offset matches the device's zone, so the date is read as one from here
                // and not as the trace of a move.
                dice.utcOffset = zone;
            });
            KillAndRestartWith<CalendarManager::CalendarSaveContainer>([&](auto& calendar) {
                calendar.lastCollectedDate = end;
                calendar.utcOffset = zone;
            });
            ASSERT_TRUE(IsInMainScene());
            // Thirty hours cross a midnight in either zone, so the reckoning from the extreme
            // dates really runs.
            Sleep(Hours(30));
            ComeBack();
            // Whether a refill came is left open; the game has to go on and hold a count that
            // makes sense.
            EXPECT_GE(DiceHeld(), 0);
            // Takes back the move above, so the next round starts in the first zone again.
            host.clock.ShiftZone(-zone);
        }
    }
}

}
}
