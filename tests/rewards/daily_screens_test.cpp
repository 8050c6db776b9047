/*
 * Plays the daily rewards through the running game, by touch, and compares the windows shown and
 * the wallet with what is due. The usual path is ComeBackAfter, which quits, lets time pass and
 * relaunches, and then TakeGreetings, which works through the windows that open by themselves.
 * Where a test must not collect what the new day offers, it dismisses the greetings instead.
 * Several tests quit, kill or disconnect the game in the middle of a payment and expect the reward
 * to arrive exactly once. Managers are fetched again after a relaunch, since they belong to the
 * run that ended.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/shop/packs_manager.h"
#include "core/windows/windows_manager.h"
#include "engine/engine.h"
#include "engine/host/stored_settings.h"
#include "engine/scene/scenes.h"
#include "rewards/calendar/calendar_button.h"
#include "rewards/calendar/calendar_manager.h"
#include "rewards/daily_bonus/daily_bonus_manager.h"
#include "rewards/puzzles/puzzle_manager.h"
#include "slot_machine/tournament/tournament_manager.h"
#include "support/driver_test.h"

namespace quorral::rewards {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int CoinsOfTheFirstDay = 5000;

class DailyScreensTest : public DriverTest {
protected:
    DailyScreensTest() {
        game.Device().clock.Reset(DateTime(2027, 3, 1, 13));  // A Monday, when no photo pack runs.
        game.SkipIntroduction();
    }

    BigInt Money() { return game.State().wallet.at("Money"); }
    // The test does not know which sector was drawn, so the amount is compared with the value of
    // each one. A missing payment fails here unless some sector is worth nothing.
    bool IsWheelPrize(const BigInt& amount) {
        const auto& wheel = Get<daily_bonus::DailyBonusManager>();
        for (int sector = 0; sector < wheel.RewardsCount(); ++sector) {
            if (amount == wheel.GetRewardValue(sector)) return true;
        }
        return false;
    }

    // Time passes while the game is closed, so the change is met at launch; 0 hours is a plain
    // restart. A failed assertion leaves this helper only, and the calling test runs on.
    void ComeBackAfter(double hours) {
        game.Quit();
        game.Device().clock.Pass(TimeSpan::FromHours(hours));
        game.Relaunch();
        ASSERT_TRUE(game.WaitUntil([&] { return game.SceneNames() == MainScene; }));
        // TakeGreetings ends at once if no window is open, so the first greeting needs this time
        // to appear.
        game.Wait(0.6);
    }
    void Open(const std::string& window) {
        game.OpenWindow(window);
        game.Wait(0.5);
    }

    /// Takes what each greeting offers, by touch. Answers their names in order.
    std::vector<std::string> TakeGreetings() {
        std::vector<std::string> shown;
        // The wait between turns gives the next greeting time to open, and it also runs after the
        // continue below. A window that fails to close is listed a second time, which the callers'
        // exact lists and counts reveal.
        for (; !game.Windows().empty(); game.Wait(0.6)) {
            const std::string window = shown.emplace_back(game.Windows().back());
            if (window == "DailyBonusWindow") {
                game.Tap("stage/spin");
                TapWhenReachable("win/collect");
            } else if (window == "RewardCalendarWindow" || window == "TournamentFinishedWindow") {
                game.Tap("collect");
                // This window goes by itself once it has paid, so there is no close button to tap.
                EXPECT_TRUE(game.WaitUntil([&] { return !game.HasWindow(window); }));
                continue;
            }
            while (game.TapIfReachable("turn")) game.Wait(1.5);
            TapWhenReachable("close");
            game.Wait(0.6);
            // Some windows may still be open after the first close and need a second one.
            if (game.HasWindow(window)) TapWhenReachable("close");
        }
        return shown;
    }

    const std::vector<std::string> MainScene{"MainTest"};
};

TEST_F(DailyScreensTest, AMonthOfVisitsPaysEveryDailyRewardOnce) {
    // Keeps the tournament's offer from joining the greetings, which must be empty on the second
    // launch of each day.
    Get<PacksManager>().GetPack(WinterTournamentPack::Id)->SetCompleted(true);
    const BigInt before = Money();
    std::map<std::string, int> shown;
    for (int day = 0; day < 28; ++day) {
        // The 0.1 hour over a day makes sure that the wheel's wait of 24 hours has run out.
        ComeBackAfter(day == 0 ? 0 : 24.1);
        for (const std::string& window : TakeGreetings()) ++shown[window];
        ComeBackAfter(0);
        ASSERT_THAT(game.Windows(), IsEmpty()) << "day " << day;
    }
    EXPECT_EQ(shown["DailyBonusWindow"], 28);
    EXPECT_EQ(shown["RewardCalendarWindow"], 28);
    // Turning the cards completes a photo pack on its first visit, so it does not come back in the
    // later weeks.
    EXPECT_EQ(shown["MidweekPhotoPackWindow"], 1);
    EXPECT_EQ(shown["WeekendPhotoPackWindow"], 1);
    EXPECT_TRUE(Get<puzzles::PuzzleManager>().IsPuzzleCompleted(4));

    const BigInt weeks = 4 * 60'000, monthly = 250'000, packs = 45'000 + 52'500;
    // The wheel's prizes are random, so they are what remains after the fixed rewards: 240,000 for
    // the weeks, 250,000 for the month and 97,500 for the packs. Over 28 spins at least 5,000 each
    // must be left, in steps of 500.
    const BigInt wheel = Money() - before - weeks - monthly - packs;
    EXPECT_GE(wheel, 28 * 5000);
    EXPECT_EQ(wheel % 500, 0);
    // The sum is 500 exactly: the 25 at the start, 280 for four weeks, 150 for the month and 45
    // from the two packs.
    EXPECT_EQ(game.State().wallet.at("Energy"), 25 + 4 * 70 + 150 + 15 + 30);
}

TEST_F(DailyScreensTest, TheGreetingsComeInOrderAndEachOfferHasItsOwnButton) {
    Get<PacksManager>().GetPack(StarterPack::Id)->SetAvailable(true);
    // Leads from Monday to Tuesday after noon, when the midweek pack has begun.
    ComeBackAfter(24);
    EXPECT_THAT(TakeGreetings(),
                ElementsAre("DailyBonusWindow", "MidweekPhotoPackWindow", "StarterPackWindow",
                            "RewardCalendarWindow", "PuzzleWindow"));
    EXPECT_FALSE(game.HasTarget("winterPack"));
    game.Tap("starterPack");
    TapWhenReachable("buy");
    game.Wait(1);
    EXPECT_FALSE(game.HasTarget("starterPack"));
}

TEST_F(DailyScreensTest, TheTournamentBringsItsPackNearTheEndAndItsResultOnceAfterIt) {
    using slot_machine::tournament::TournamentManager;
    Get<PacksManager>().GetPack(StarterPack::Id)->SetAvailable(true);
    Get<TournamentManager>().IncreaseCurrentPlayerPoints(5000);
    // The time left is read before the game quits. The launch then falls 24 hours before the end,
    // and the next one, 48 hours later, 24 hours after it.
    ComeBackAfter(Get<TournamentManager>().TimeLeft().TotalHours() - 24);
    EXPECT_THAT(TakeGreetings(),
                ElementsAre("DailyBonusWindow", "StarterPackWindow", "WinterTournamentPackWindow",
                            "RewardCalendarWindow", "PuzzleWindow"));
    EXPECT_TRUE(game.HasTarget("starterPack") && game.HasTarget("winterPack"));

    ComeBackAfter(48);
    EXPECT_THAT(TakeGreetings(), ElementsAre("DailyBonusWindow", "TournamentFinishedWindow",
                                             "MidweekPhotoPackWindow", "StarterPackWindow",
                                             "RewardCalendarWindow", "PuzzleWindow"));
    EXPECT_FALSE(game.HasTarget("winterPack"));
    // On a second launch the same day the result is not repeated, while the starter pack, still
    // not bought, is offered again.
    ComeBackAfter(0);
    EXPECT_THAT(TakeGreetings(), ElementsAre("StarterPackWindow"));
}

TEST_F(DailyScreensTest, TheBadgeShowsANewWeekOnceTheNetworkConfirmsItsDate) {
    GetStoredSettings().SetInt(
        calendar::CalendarButtonVisibilityChecker::CalendarButtonActivatedKey, 1);
    // Collects a whole week through the manager, without windows or payment, so that the next day
    // opens a new week.
    for (int day = 0; day < calendar::CalendarManager::DaysInCycle; ++day) {
        Get<calendar::CalendarManager>().IncreaseIndex();
    }
    ComeBackAfter(0);
    const auto& badge = *CanvasRoot().GetInChildren<calendar::CalendarNotificationWatcher>();
    // The clock is put forward a day while the server still gives the day before.
    GetEngine().SetFocused(false);
    game.Device().clock.Set(TimeSpan::FromDays(1));
    game.Wait(0.1);
    EXPECT_EQ(badge.NotificationCount, 0);
    // The next day really comes, and the clock is right again.
    game.Device().clock.Pass(TimeSpan::FromDays(1));
    // The device was a day ahead and a real day has passed since, so taking one day off makes it
    // agree with the server again.
    game.Device().clock.Set(-TimeSpan::FromDays(1));
    GetEngine().SetFocused(true);
    game.Wait(0.5);
    EXPECT_EQ(badge.NotificationCount, 1);
}

TEST_F(DailyScreensTest, LeavingTheMainScreenSchedulesRemindersAndReturningCancelsThem) {
    ComeBackAfter(0);
    // The second absence shows that reminders are planned afresh after a cancellation and do not
    // pile up.
    for (int absence = 0; absence < 2; ++absence) {
        GetEngine().SetFocused(false);
        EXPECT_EQ(game.Device().reminders.Scheduled().size(), 21u);
        GetEngine().SetFocused(true);
        EXPECT_THAT(game.Device().reminders.Scheduled(), IsEmpty());
    }
}

TEST_F(DailyScreensTest, AUsedSpinIsPaidWheneverItsWindowGoes) {
    // The three delays are three ways out: at 0.1 the window is closed during the spin, at 5.0 the
    // game quits with the window open, and 6.3 waits 5.5 seconds, taps collect and quits a second
    // later.
    for (const double seconds : {0.1, 5.0, 6.3}) {
        const BigInt before = Money();
        Open("DailyBonusWindow");
        game.Tap("stage/spin");
        game.Wait(std::min(seconds, 5.5));
        if (seconds > 5.5) game.Tap("win/collect");
        game.Wait(seconds > 5.5 ? 1 : 0);
        if (seconds < 1) Get<WindowsManager>().Close("DailyBonusWindow");
        // After 25 hours the spin is back for the next turn of the loop. The greetings are
        // dismissed so that no new reward mixes with the one being measured.
        ComeBackAfter(25);
        game.DismissGreetings();
        EXPECT_TRUE(IsWheelPrize(Money() - before)) << seconds;
    }
}

TEST_F(DailyScreensTest, ASpinThatTheGameWasKilledInIsPaidOnceAtTheNextLaunch) {
    for (const bool coinsFlying : {false, true}) {
        const BigInt before = Money();
        Open("DailyBonusWindow");
        game.Tap("stage/spin");
        game.Wait(6);
        if (coinsFlying) game.Tap("win/collect");
        game.Wait(1);
        // Unlike Quit, this gives the game no orderly end, so the prize can come only from what
        // was already saved.
        game.Kill();
        game.Relaunch();
        game.DismissGreetings();
        // A second launch before the check: a prize paid again here would spoil the sum.
        ComeBackAfter(25);
        game.DismissGreetings();
        EXPECT_TRUE(IsWheelPrize(Money() - before)) << coinsFlying;
    }
}

TEST_F(DailyScreensTest, ACollectedDayIsPaidDespiteASecondTapOrALostConnection) {
    const BigInt before = Money();
    Open("RewardCalendarWindow");
    // The position is kept because the second tap must land on the same spot even if the button no
    // longer answers to its name.
    const Vec2 button = game.FindTarget("collect")->pixel;
    game.Tap(button);
    game.Tap(button);
    game.Wait(0.5);
    EXPECT_TRUE(game.HasWindow("RewardCalendarWindow"));

    // The network no longer confirms the date, and the calendar closes while it pays.
    game.Device().clock.Set(TimeSpan::FromDays(1));
    game.Wait(1);
    EXPECT_THAT(game.Windows(), ElementsAre("PuzzleWindow"));
    EXPECT_TRUE(game.HasText("1/9"));
    game.Wait(10);
    EXPECT_EQ(Money(), before + CoinsOfTheFirstDay);
}

TEST_F(DailyScreensTest, ACollectedDayThatTheGameWasKilledInIsPaidOnceAtTheNextLaunch) {
    const auto pieces = [] {
        int placed = 0;
        for (const auto& puzzle : Get<puzzles::PuzzleManager>().GetPuzzles()) {
            const auto* progress = Get<puzzles::PuzzleManager>().GetPuzzleProgress(puzzle.id);
            // A puzzle that was never begun has no progress and counts as 0.
            placed += progress ? progress->progressIndex : 0;
        }
        return placed;
    };
    // Each of the first days pays coins or energy, and then a piece.
    for (const double shownFor : {0.1, 1.5, 0.1, 1.5}) {
        auto& calendar = Get<calendar::CalendarManager>();
        // Currency and amount are copied from this entry now, because it belongs to the run that
        // is about to be killed.
        const auto& rewards = calendar.GetDailyRewards().at(calendar.GetDailyIndex()).rewards;
        ASSERT_EQ(rewards.size(), 2);
        const bool coins = rewards[0].type == calendar::RewardType::Coins;
        const std::string currency = coins ? "Money" : "Energy";
        const int amount = rewards[0].amount;
        SCOPED_TRACE(testing::Message() << currency << " " << shownFor);
        const BigInt before = game.State().wallet.at(currency);
        const int piecesBefore = pieces();
        Open("RewardCalendarWindow");
        game.Tap("collect");
        game.Wait(shownFor);
        KillJustAfterASave();
        // The first launch must make good whatever was still owed, and the second must add nothing
        // to it.
        for (int launch = 0; launch < 2; ++launch) {
            ComeBackAfter(0);
            game.DismissGreetings();
            EXPECT_EQ(game.State().wallet.at(currency), before + amount);
            EXPECT_EQ(pieces(), piecesBefore + 1);
        }
        ComeBackAfter(24);
        game.DismissGreetings();
    }
}

TEST_F(DailyScreensTest, WithoutAnHonestDateOnlyTheWheelIsOffered) {
    for (const auto state : {platform::NetworkState::Off, platform::NetworkState::Skew}) {
        game.Device().network.state = state;
        // More than a day each time, because the wheel was spun in the turn before.
        ComeBackAfter(24.1);
        EXPECT_THAT(TakeGreetings(), ElementsAre("DailyBonusWindow"));
        Get<WindowsManager>().Open("RewardCalendarWindow");
        game.Wait(1);
        EXPECT_THAT(game.Windows(), ElementsAre("NoConnectionWindow"));
        EXPECT_EQ(Get<calendar::CalendarManager>().MonthlyProgress(), 0);
    }
}

}
}
