/*
 * Checks the rules behind the dates through their managers, with no touches: how roses refill, how
 * levels and locks change, and when the dates open. Tests move the clock with Pass or RestartGame
 * and then read the managers, while an EventCounter created before the action counts what was
 * announced.
 */
#include "events/dates/dates_availability_controller.h"
#include "events/dates/room_event_manager.h"
#include "events/dates/roses_manager.h"
#include "support/rules_test.h"

namespace quorral::events::dates {
namespace {

using DatesRulesTest = RulesTest;

TEST_F(DatesRulesTest, RosesCatchUpWithTheTimeAway) {
    struct Case {
        int held, hoursOverdue, expected;
    };
    // A rose returns every 8 hours. Holding 6, a player away for 38 hours earns 4 but stops at the
    // cap of 8; 12 is above the cap and stays; 3 with 28 hours gives 3 more.
    for (const auto& [held, hoursOverdue, expected] : {Case{6, 30, 8}, {12, 99, 12}, {3, 20, 6}}) {
        // Dropping from the cap starts the timer anew, so no case inherits hours from the one
        // before.
        SetAmount(CurrencyType::Roses, 8);
        SetAmount(CurrencyType::Roses, held);
        RestartGame(Hours(8 + hoursOverdue));
        EXPECT_EQ(Amount(CurrencyType::Roses), expected);
    }
    // The last case used 24 of its 28 hours, so 4 hours of the next 8 have passed and 4 are left.
    EXPECT_NEAR(Get<RosesManager>().TimeLeft().TotalMinutes(), 4 * 60, 0.1);
}

TEST_F(DatesRulesTest, RosesAnnounceOnlyWhatTouchesTheCap) {
    auto& roses = Get<RosesManager>();
    const EventCounter updates(roses.OnRosesUpdated);
    // Leaving the cap is the first announcement. The changes to 6 and back to 7 stay below it and
    // are silent; reaching 8 after 9 + 7 = 16 hours is the second.
    SetAmount(CurrencyType::Roses, 7);
    EXPECT_EQ(roses.TimeLeft(), Hours(8));
    SetAmount(CurrencyType::Roses, 6);
    Pass(Hours(9));
    EXPECT_EQ(roses.CurrentRoses(), 7);
    EXPECT_EQ(updates.count, 1);
    Pass(Hours(7));
    EXPECT_EQ(roses.CurrentRoses(), 8);
    EXPECT_EQ(updates.count, 2);
}

TEST_F(DatesRulesTest, LevelsStopAtTheLastStepAndGivingUpKeepsTheUsedRevive) {
    auto& room = Get<RoomEventManager>();
    const EventCounter rises(room.OnLevelIncreased);
    room.StartGirlProgress(1);
    // More wins than there are levels: the surplus neither raises the level nor fires the event.
    for (int win = 0; win < 20; ++win) room.IncreaseLevel(1);
    EXPECT_EQ(room.GetGirl(1).level, room.GetMaxLevel(1));
    EXPECT_EQ(rises.count, room.GetMaxLevel(1));

    room.GetGirl(1).revived = true;
    room.ResetLevel(1);
    EXPECT_EQ(room.GetGirl(1).level, 0);
    EXPECT_FALSE(room.GetGirl(1).started);
    // The revive stays used, so resetting the level does not hand out a second one.
    EXPECT_TRUE(room.GetGirl(1).revived);
}

TEST_F(DatesRulesTest, ALockHoldsUntilMidnightAndOnlyWithANetworkDate) {
    auto& room = Get<RoomEventManager>();
    room.IncreaseLevel(1);
    room.GetGirl(1).revived = true;
    room.ActivateResetTimer(1);
    // Midnight falls in the eleventh hour, so the lock still holds after ten and is gone after one
    // more, together with the used revive.
    Pass(Hours(10));
    EXPECT_TRUE(room.GetGirl(1).reset);
    Pass(Hours(1));
    EXPECT_FALSE(room.GetGirl(1).reset || room.GetGirl(1).revived);
    EXPECT_EQ(room.GetGirl(1).level, 0);

    room.ActivateResetTimer(1);
    SetNetwork(platform::NetworkState::Off);
    EXPECT_FALSE(room.GetGirl(1).reset);
}

TEST_F(DatesRulesTest, TheFourthStepUnlocksTheDatesOnce) {
    auto& locations = Get<locations::LocationController>();
    DatesAvailabilityController controller(locations.UpgradeCompletedEvent);
    const EventCounter unlocks(controller.OnDatesAvailable);
    for (int step = 0; step < 5; ++step) {
        // Asked before the step is completed, so at index 4 four steps are done. The fifth must
        // not announce the dates again.
        EXPECT_EQ(controller.CheckIsActive(), step >= 4);
        locations.CompleteStep(step % 3, step / 3);
    }
    EXPECT_EQ(unlocks.count, 1);

    controller.SetOpened(true);
    // A second controller that has seen no event must learn both flags from what was stored.
    const DatesAvailabilityController later(locations.UpgradeCompletedEvent);
    EXPECT_TRUE(later.Active() && later.Opened());
}

}
}
