// The features tied to the network's date, against a player who moves the device's clock.
#include "support/daily_rewards_test.h"

namespace quorral {
namespace {

using ClockTricksTest = DailyRewardsTest;

/// Each feature is set going on an honest date, then the clock is moved, with the network on or
/// off, and the player comes back to the game while it is moved and once it is right again.
struct Feature {
    const char* name;
    DateTime start;
    /// A move within the same date that the server's clock still agrees with, or nearly.
    TimeSpan sameDateMove;
    std::function<void()> setUp;
    /// What the player does while the clock is moved.
    std::function<void()> meanwhile;
    /// Holds while the clock is moved and after: nothing paid twice or early.
    std::function<void()> expectNothingGained;
    /// The honest way to the next reward, which comes when it should.
    std::function<void()> expectTheHonestReward;
};

TEST_F(ClockTricksTest, NothingIsPaidTwiceOrEarlyWhicheverWayTheClockIsMoved) {
    const Feature features[] = {
        {"the weekend pack, a card turned",
         DateTime(2027, 3, 5, 20),
         -Hours(2),
         [] { Get<PhotoPackManager>().CompleteStep("weekend"); },
         {},
         [] { EXPECT_NE(Step("weekend"), 0) << "the pack started again"; },
         [&] {
             SleepUntilLocal(DateTime(2027, 3, 12, 11, 59));
             ComeBack(Return::Focus);
             EXPECT_NE(Step("weekend"), 0);
             SleepUntilLocal(DateTime(2027, 3, 12, 12, 1));
             ComeBack(Return::Focus);
             EXPECT_EQ(Step("weekend"), 0) << "the next week's pack";
         }},
        {"the midweek pack, run out on Thursday",
         DateTime(2027, 3, 2, 13),
         -Hours(2),
         [&] {
             Get<PhotoPackManager>().CompleteStep("midweek");
             SleepUntilLocal(DateTime(2027, 3, 4, 13));
             EXPECT_EQ(Step("midweek"), -1);
         },
         {},
         [] { EXPECT_EQ(Step("midweek"), -1) << "the pack started again"; },
         [&] {
             SleepUntilLocal(DateTime(2027, 3, 9, 13));
             EXPECT_EQ(Step("midweek"), 0) << "the next week's pack";
         }},
        {"the dice, the last one spent meanwhile", DateTime(2027, 3, 6, 0, 5), -Minutes(9),
         [] { SetDice(1); }, [] { SetDice(0); },
         [] { EXPECT_EQ(DiceHeld(), 0) << "the refill came early"; },
         [&] {
             SleepUntilLocal(DateTime(2027, 3, 6, 23, 59, 50));
             EXPECT_EQ(DiceHeld(), 0);
             Sleep(TimeSpan::FromSeconds(20));
             EXPECT_EQ(DiceHeld(), DiceManager::TickAmount) << "the refill at the real midnight";
         }},
        {"the calendar, today's gift taken", DateTime(2027, 3, 6, 0, 5), -Minutes(9),
         [&] { TryTheGift(); }, [&] { TryTheGift(); },
         [&] {
             EXPECT_EQ(_gifts, 1) << "a second gift on one day";
             EXPECT_FALSE(GiftWaits());
         },
         [&] {
             SleepUntilLocal(DateTime(2027, 3, 6, 23, 59, 50));
             EXPECT_FALSE(GiftWaits());
             Sleep(TimeSpan::FromSeconds(20));
             EXPECT_TRUE(GiftWaits()) << "the next day's gift";
         }},
    };
    struct Trick {
        const char* name;
        bool offline;
        /// None: the feature's move within the date.
        std::optional<TimeSpan> move;
    };
    const Trick tricks[] = {{"ahead offline and back", true, TimeSpan::FromDays(3)},
                            {"back offline and right", true, -TimeSpan::FromDays(6)},
                            {"back within the date, online", false, std::nullopt}};

    for (const Feature& feature : features) {
        for (const Trick& trick : tricks) {
            for (const Return how : {Return::Focus, Return::Relaunch}) {
                SCOPED_TRACE(fmt::format("{}; {}; {}", feature.name, trick.name,
                                         how == Return::Focus ? "focus" : "relaunch"));
                StartAt(feature.start);
                _gifts = 0;
                feature.setUp();

                if (trick.offline) host.network.state = NetworkState::Off;
                const TimeSpan move = trick.move.value_or(feature.sameDateMove);
                SetClock(move);
                ComeBack(how);
                if (feature.meanwhile) feature.meanwhile();
                Run(1);
                feature.expectNothingGained();

                SetClock(-move);
                host.network.state = NetworkState::On;
                ComeBack(how);
                feature.expectNothingGained();
                feature.expectTheHonestReward();
            }
        }
    }
}

TEST_F(ClockTricksTest, OnAnHonestClockEachRewardComesWhenItIsDue) {
    // The honest path beside the tricks: the same moments, with nobody touching the clock.
    StartAt(DateTime(2027, 3, 5, 20));
    Get<PhotoPackManager>().CompleteStep("weekend");
    SetDice(0);
    TryTheGift();
    EXPECT_EQ(_gifts, 1);

    SleepUntilLocal(DateTime(2027, 3, 5, 23, 59, 50));
    EXPECT_EQ(DiceHeld(), 0);
    EXPECT_FALSE(GiftWaits());
    Sleep(TimeSpan::FromSeconds(20));
    EXPECT_EQ(DiceHeld(), DiceManager::TickAmount);
    EXPECT_TRUE(GiftWaits());
    EXPECT_EQ(Step("weekend"), 1);

    // Its days over, the pack does not start again in its own window; a week on it does.
    SleepUntilLocal(DateTime(2027, 3, 8, 11));
    EXPECT_EQ(Step("weekend"), -1);
    SleepUntilLocal(DateTime(2027, 3, 12, 13));
    EXPECT_EQ(Step("weekend"), 0);
}

TEST_F(ClockTricksTest, APackThatRanOutWhileTheGameWasClosedMakesWayForThisWeeksAtLaunch) {
    StartAt(DateTime(2027, 3, 2, 13));
    Get<PhotoPackManager>().CompleteStep("midweek");
    RestartGame(TimeSpan::FromDays(7));
    // No focus change nor midnight is needed.
    EXPECT_EQ(Step("midweek"), 0);
}

TEST_F(ClockTricksTest, ALaunchWithoutNetworkKnowsAClockPutBehindTheLatestNetworkTime) {
    StartAt(DateTime(2027, 3, 5, 20));
    SetDice(1);
    host.network.state = NetworkState::Off;
    SetClock(-TimeSpan::FromDays(1));
    RestartGame();
    SetDice(0);
    Run(1);
    SetClock(TimeSpan::FromDays(1));
    host.network.state = NetworkState::On;
    ComeBack(Return::Focus);
    EXPECT_EQ(DiceHeld(), 0);
    EXPECT_GT(Get<DiceManager>().TimeLeft(), Hours(3.9)) << "due at the real midnight";
}

}
}
