/*
 * Plays the bets page through the main screen: taps open windows, the device's clock is moved on,
 * and money, badge and rows are compared with what the manager holds. Tests that skip the
 * unlocking steps call OpenPage first, which stores the availability flag and relaunches the game.
 * Pass moves time while the game runs.
 */
#include "bets/page/bets_menu.h"
#include "bets/page/player_bet_view.h"
#include "engine/host/stored_settings.h"
#include "engine/scene/scenes.h"
#include "support/main_screen_test.h"

namespace quorral::bets {
namespace {

const TimeSpan MatchTime = TimeSpan::FromHours(3);

class BetsFlowTest : public MainScreenTest {
protected:
    static BetsManager& Manager() { return Get<BetsManager>(); }
    static int Money() { return Amount(CurrencyType::Money); }
    static int Badge() {
        return CanvasRoot().Find("betsTab")->Require<BetsNotificationWatcher>().NotificationCount;
    }
    static Node& Row(int index) {
        return *CanvasRoot().Find(fmt::format("placedRows/bet{}", index));
    }

    void OpenPage() {
        GetStoredSettings().SetInt(BetAvailabilityController::BetsAvailabilityKey, 1);
        Relaunch();
        Tap("betsTab");
    }
    /// Backs the winner or the loser of the first offered match, and answers the reward.
    static int Back(bool winner, const std::vector<int>& girls = {}) {
        // Read before the bet is placed, because placing takes the match out of the offered list;
        // the next call therefore backs the following match.
        const int team = Manager().GetAvailableBets()[0]->teamWinnerIndex;
        Manager().PlaceBet(0, winner ? team : 1 - team, girls);
        return Manager().GetSelectedBets().back()->rewardAmount;
    }
    void Pass(TimeSpan span) {
        game.Device().clock.Pass(span);
        game.Wait(0.2);
    }
};

TEST_F(BetsFlowTest, TheFourthStepUnlocksThePageWhichExplainsItselfOnce) {
    auto& locations = Get<locations::LocationController>();
    for (int step = 0; step < 3; ++step) locations.CompleteStep(0, step);
    Tap("betsTab");
    EXPECT_THAT(game.Windows(), testing::ElementsAre("BetsUnlockConditionWindow"));
    Tap("ok");
    EXPECT_FALSE(game.HasTarget("redraw"));

    locations.CompleteStep(1, 0);
    game.Wait(0.5);
    EXPECT_TRUE(game.HasWindow("BetsUnlockedWindow"));
    CloseWindows();
    // Marked as not completed, the tutorial has to open with the page; the second visit below must
    // go straight to the page.
    Get<TutorialManager>().GetTutorial(tutorial::Bets)->SetCompleted(false);
    Tap("menu");
    Tap("entries/bets");
    EXPECT_THAT(game.Windows(), testing::ElementsAre("BetsTutorialWindow"));
    Tap("ok");
    Tap("slotTab");
    Tap("betsTab");
    EXPECT_TRUE(game.HasTarget("redraw"));
}

TEST_F(BetsFlowTest, ABetWithTwoGirlsIsWonAcrossARelaunchAndPaysOnce) {
    OpenPage();
    const bool firstWins = Manager().GetAvailableBets()[1]->teamWinnerIndex == 0;
    // Opens the window on the losing side, then switches to the winner inside it, so a win proves
    // that the switch counted.
    Tap(firstWins ? "match1/teams/secondOdds" : "match1/teams/firstOdds");
    Tap(firstWins ? "firstOdds" : "secondOdds");
    Tap("slot1/add");
    Tap("girl3");
    Tap("girl1");
    EXPECT_FALSE(game.HasTarget("girl2"));
    Tap("done");
    // Girl 3 was picked first and holds slot 1. Removing her moves girl 1 up and frees slot 2, so
    // the bet ends with girls 1 and 2.
    Tap("slot1/remove");
    Tap("slot2/add");
    Tap("girl2");
    Tap("close");

    const int price = Manager().GetBetPrice(1, {1, 2});
    // One coin short, then the exact price, which leaves 0 and makes the later balance equal to
    // the reward.
    game.SetCurrency(CurrencyType::Money, std::to_string(price - 1));
    Tap("place");
    EXPECT_TRUE(game.HasWindow("NoMoneyWindow"));
    while (game.Windows().size() > 1) Tap("close", 1);
    game.SetCurrency(CurrencyType::Money, std::to_string(price));
    Tap("place");
    EXPECT_EQ(Money(), 0);
    ASSERT_EQ(Manager().GetSelectedBets().size(), 1u);
    const int reward = Manager().GetSelectedBets()[0]->rewardAmount;

    Tap("match0/teams/firstOdds");
    Tap("slot1/add");
    EXPECT_TRUE(game.HasTarget("girl3"));
    EXPECT_FALSE(game.HasTarget("girl1") || game.HasTarget("girl2") || game.HasTarget("girl4"));

    Relaunch(MatchTime);
    EXPECT_EQ(Badge(), 1);
    Tap("betsTab");
    for (const auto* tab : {"placedTab", "offeredTab", "placedTab"}) Tap(tab);
    Tap("collect", 0.1);
    // Shortly after the tap, flag and money must have changed together or not at all; a save
    // between them would lose the reward or pay it twice.
    EXPECT_EQ(Manager().GetSelectedBets()[0]->collected, Money() == reward) << "as a save sees it";
    Relaunch();
    EXPECT_EQ(Badge(), 0);
    Tap("betsTab");
    Tap("placedTab");
    EXPECT_FALSE(game.HasTarget("collect"));
    EXPECT_EQ(Money(), reward);
}

TEST_F(BetsFlowTest, TheRedrawShowsWhatItChargesAlsoAfterTheRenewal) {
    OpenPage();
    const Label& label = CanvasRoot().Find("redraw/price")->Require<Label>();
    game.SetCurrency(CurrencyType::Money, "2500");
    // Starting from 2500: free leaves 2500, 2.000 leaves 500, and 4.000 is beyond the 500 left, so
    // nothing is charged.
    for (const auto& [shown, left] : {std::pair{"Free", 2500}, {"2.000", 500}, {"4.000", 500}}) {
        EXPECT_THAT(label.Text(), testing::StartsWith(shown));
        Tap("redraw");
        EXPECT_EQ(Money(), left);
    }
    EXPECT_TRUE(game.HasWindow("NoMoneyWindow"));
    Pass(TimeSpan::FromHours(24));
    EXPECT_THAT(label.Text(), testing::StartsWith("Free"));
}

TEST_F(BetsFlowTest, TheRenewalClosesThePlacingWindowsAndChargesNothing) {
    OpenPage();
    const int before = Money();
    Tap("match0/teams/firstOdds");
    // The button is held down while the renewal arrives; the release must not place a bet on a
    // match that has gone.
    game.Press(game.FindTarget("place")->pixel);
    Pass(TimeSpan::FromHours(24));
    game.Release();
    game.Wait(1);
    EXPECT_FALSE(game.HasWindow("PlaceBetWindow"));
    CloseWindows();

    Tap("match0/teams/firstOdds");
    Tap("slot1/add");
    Pass(TimeSpan::FromHours(24));
    game.Wait(1);
    EXPECT_FALSE(game.HasWindow("PlaceBetWindow") || game.HasWindow("BetGirlsSelectionWindow"));
    EXPECT_EQ(Money(), before);
    EXPECT_THAT(Manager().GetSelectedBets(), testing::IsEmpty());
}

TEST_F(BetsFlowTest, EveryRowKeepsToItsOwnMatchAndQuickCollectionsBothPay) {
    OpenPage();
    const auto countdown = [](int row) { return Row(row).Find("timer")->Require<Label>().Text(); };
    int rewards = Back(true);
    Tap("placedTab");
    Tap("offeredTab");
    Pass(TimeSpan::FromHours(1));
    Back(false);
    Pass(TimeSpan::FromHours(1));
    rewards += Back(true, {1});
    game.Wait(0.5);
    // The rows were built when one bet existed, so row 0 still shows the first match: two of its
    // three hours are gone.
    EXPECT_THAT(countdown(0), testing::StartsWith("00:59"));
    Tap("placedTab");
    // Opening the tab puts the newest bet on top and the first one in row 2.
    EXPECT_THAT(countdown(0), testing::StartsWith("02:59"));
    EXPECT_THAT(countdown(2), testing::StartsWith("00:59"));

    Pass(MatchTime);
    EXPECT_EQ(Badge(), 2);
    EXPECT_FALSE(game.HasTarget("bet1/win/collect"));
    const int before = Money();
    // Both winning rows are clicked twice, interleaved; row 1 lost and has nothing to collect.
    // Each reward must arrive once.
    for (int row : {0, 2, 2, 0}) {
        Row(row).Find("collect")->Require<Button>().ClickedEvent.Raise();
        // As when another match ends meanwhile.
        Manager().SelectedBetsUpdatedEvent.Raise();
        game.Wait(0.1);
    }
    game.Wait(3);
    EXPECT_EQ(Badge(), 0);
    EXPECT_EQ(Money(), before + rewards);
}

}
}
