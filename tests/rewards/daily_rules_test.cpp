/*
 * Checks the rules of the daily rewards without their windows: the wheel's free spin, the
 * calendar, the puzzles and the photo packs. The tests move time on with Pass or RestartGame, then
 * ask a manager for its state or count the events it raises. Managers are fetched again after a
 * restart, while what was saved must survive it. The puzzle test stands apart and builds its
 * manager by hand from two small puzzles.
 */
#include "rewards/calendar/calendar_manager.h"
#include "rewards/daily_bonus/daily_bonus_manager.h"
#include "rewards/photo_packs/photo_pack_manager.h"
#include "rewards/puzzles/puzzle_manager.h"
#include "support/rules_test.h"

namespace quorral::rewards {
namespace {

using calendar::CalendarManager;
using daily_bonus::DailyBonusManager;
using photo_packs::PhotoPackManager;
using platform::NetworkState;
using DailyRulesTest = RulesTest;

TEST_F(DailyRulesTest, TheFreeSpinComesBackADayAfterItWasUsed) {
    EXPECT_TRUE(Get<DailyBonusManager>().FreeSpinAvailable());
    Get<DailyBonusManager>().MakeAttempt();
    RestartGame(Hours(23));

    auto& wheel = Get<DailyBonusManager>();
    const EventCounter used(wheel.AttemptUsedEvent), restored(wheel.AttemptRestoredEvent);
    // No spin is left, so this attempt raises no event. The first use lies 23 hours back; the next
    // hour completes the day, and the 100 hours after it store up no second spin.
    wheel.MakeAttempt();
    EXPECT_FALSE(wheel.FreeSpinAvailable());
    EXPECT_EQ(used.count, 0);
    Pass(Hours(1));
    Pass(Hours(100));
    EXPECT_TRUE(wheel.FreeSpinAvailable());
    EXPECT_EQ(restored.count, 1);
    EXPECT_EQ(wheel.AttemptsCount(), 1);
}

TEST_F(DailyRulesTest, AStoredCountBeyondTheAttemptsCountsAsNoneStored) {
    using Limits = std::numeric_limits<int>;
    Get<DailyBonusManager>().MakeAttempt();
    // The full count is 1, so 2 is the smallest value too high. Each value is written straight
    // into the save, and the restart makes the manager load it.
    for (const int stored : {-1, 2, Limits::max(), Limits::min()}) {
        Get<DataSaver>().PutData(DailyBonusManager::DailyBonusFreeSpinAttemptsCount, stored);
        RestartGame();
        EXPECT_EQ(Get<DailyBonusManager>().AttemptsCount(), 1) << stored;
    }
}

TEST_F(DailyRulesTest, ARollBeyondTheSectorsWeightsPicksAnySector) {
    RestartWithConfig("dailyBonus", R"({"attempts": 1, "rewards": [
        {"probability": 0}, {"probability": 69}, {"probability": 0}]})");
    int wins[3] = {};
    for (int spin = 0; spin < 10'000; ++spin) ++wins[Get<DailyBonusManager>().GetRewardIndex()];
    // The counts fit a roll from 0 to 99: roll 0 falls to the first sector in spite of its weight
    // of 0, 1 to 69 to the second, and the 30 rolls above are shared evenly by all three. In
    // 10,000 spins the first gets 100 + 1,000 and the last 1,000.
    EXPECT_NEAR(wins[0], 1100, 100);
    EXPECT_NEAR(wins[2], 1000, 100);
}

TEST_F(DailyRulesTest, TheCalendarWrapsAfterAWeekAndAMonthWhateverDaysAreMissed) {
    auto& days = Get<CalendarManager>();
    const int month = days.MonthlyTrackLength();
    // Runs one collection past the month, so that the last turn sees the monthly progress back at
    // 0.
    for (int collected = 0; collected <= month; ++collected) {
        ASSERT_TRUE(days.IsRewardAvailable());
        EXPECT_EQ(days.GetDailyIndex(), collected % 7);
        EXPECT_EQ(days.MonthlyProgress(), collected % month);
        days.IncreaseIndex();
        RunStep();
        EXPECT_FALSE(days.IsRewardAvailable());
        // Passing 72 hours skips two days, yet both indices count collections and not dates.
        Pass(Hours(collected % 3 == 0 ? 72 : 24));
    }
    // The first collection moves both indices from 0 to 1 and is reported as 2.
    EXPECT_EQ(Reported("calendar_collected", "day").front(), "2");
    EXPECT_EQ(Reported("calendar_collected", "month").front(), "2");

    // A day has passed since the last collection, so the network state alone withholds the reward.
    SetNetwork(NetworkState::Skew);
    EXPECT_FALSE(days.IsRewardAvailable());
}

TEST(PuzzleRulesTest, PiecesFillTheFirstOpenPuzzleAndAreDroppedAfterTheLast) {
    puzzles::PuzzleManager manager({{{4, {1, 2, 3}}, {5, {1, 2}}}}, {});
    const std::vector weekly{4, 5};
    EXPECT_EQ(manager.ActivePuzzlesCount(), 1);
    manager.PlacePieces(weekly, 2);
    // Two calls of two pieces bring puzzle 4 to 4. The next call goes on to puzzle 5, and the one
    // after it finds no open puzzle and gives an empty result.
    EXPECT_EQ(manager.PlacePieces(weekly, 2)->oldProgressIndex, 2);
    EXPECT_EQ(manager.GetPuzzleProgress(4)->progressIndex, 4);
    EXPECT_EQ(manager.PlacePieces(weekly, 2)->puzzleId, 5);
    EXPECT_FALSE(manager.PlacePieces(weekly, 1));
    EXPECT_EQ(manager.AddPuzzleProgress(9), nullptr);
}

class PhotoPackRulesTest : public RulesTest {
protected:
    PhotoPackRulesTest() {
        RestartWithConfig("PhotoPacks", R"({"packs": [
            {"id": "a", "enabled": true, "startDay": "Friday", "duration": 3, "cards": [
                {"rewards": [{"rewardType": "Snacks", "amount": 2}]},
                {"rewards": [{"rewardType": "Snacks", "amount": 5}]}]},
            {"id": "off", "enabled": false, "startDay": "Friday", "duration": 3},
            {"id": "mid", "enabled": true, "startDay": "Tuesday", "duration": 2, "cards": [
                {"rewards": [{"rewardType": "Snacks", "amount": 1}]},
                {"rewards": [{"rewardType": "Snacks", "amount": 1}]}]}]})");
    }

    // Fetches the manager at each call, so it can be used on both sides of a restart.
    PhotoPackManager& Packs() { return Get<PhotoPackManager>(); }
};

TEST_F(PhotoPackRulesTest, APackStartsFromNoonOfItsDayWithinThatWeek) {
    // 12 March 2027 is a Friday.
    const std::pair<DateTime, std::optional<DateTime>> cases[] = {
        {{2027, 3, 12, 11}, std::nullopt},
        {{2027, 3, 12, 13}, DateTime(2027, 3, 15)},
        {{2027, 3, 20, 9}, DateTime(2027, 3, 23)},
        {{2027, 3, 28, 9}, std::nullopt}};
    for (const auto& [now, end] : cases) {
        // The cases must stay in order of time, as each moves the clock on from the one before.
        // The end is counted from the day the pack is opened: first seen on Saturday the 20th, it
        // lasts three days to the 23rd, not to the 22nd.
        Pass(now - DateTime::Now());
        Packs().CheckPacksVisibility();
        const auto* progress = Packs().GetPackProgress("a");
        EXPECT_EQ(progress ? std::optional(progress->endDate) : std::nullopt, end);
        EXPECT_EQ(Packs().GetStep("off"), -1);
    }
}

TEST_F(PhotoPackRulesTest, EachCardPaysOnceAndACompletedPackNeverReturns) {
    // The two cards pay 2 + 5 = 7, and the third call finds no card left to pay.
    for (int turn = 0; turn < 3; ++turn) Packs().CompleteStep("a");
    EXPECT_EQ(Amount(CurrencyType::Snacks), 7);
    EXPECT_TRUE(Packs().IsPackActive("a"));
    RestartGame(Hours(7 * 24));
    EXPECT_TRUE(Packs().GetActivePacks().empty());
}

TEST_F(PhotoPackRulesTest, AnExpiredPackStartsAgainInALaterWeekOnly) {
    // Begun on Tuesday 9 March at 13:00, it ends on Thursday at midnight, and its week at noon.
    Pass(DateTime(2027, 3, 9, 13) - DateTime::Now());
    Packs().CompleteStep("mid");
    const EventCounter expired(Packs().PackExpiredEvent);
    Pass(DateTime(2027, 3, 11, 9) - DateTime::Now());
    EXPECT_EQ(expired.count, 1);
    EXPECT_EQ(Packs().GetStep("mid"), -1);
    // Thursday noon has not come yet, so the end of this run must outlast the restart to keep the
    // pack away.
    RestartGame();
    Packs().CheckPacksVisibility();
    EXPECT_EQ(Packs().GetStep("mid"), -1);

    Pass(DateTime(2027, 3, 16, 13) - DateTime::Now());
    // The new run begins at the first card, not at the step reached a week earlier.
    EXPECT_EQ(Packs().GetStep("mid"), 0);
    Packs().CompleteStep("mid");
    SetNetwork(NetworkState::Off);
    EXPECT_EQ(Packs().GetStep("mid"), -1);
    SetNetwork(NetworkState::On);
    EXPECT_EQ(Packs().GetStep("mid"), -1) << "dropped without a date, it waits for its next week";
    Pass(Hours(7 * 24));
    EXPECT_EQ(Packs().GetStep("mid"), 0);
    EXPECT_EQ(Amount(CurrencyType::Snacks), 2);
}

}
}
