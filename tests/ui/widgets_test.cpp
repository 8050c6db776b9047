/*
 * Drives the interface widgets in a running test game and checks what the player would then see or
 * own: amounts, texts, open windows and fired events. Live widgets are built from a prefab or an
 * inline layout, game time passes with Run, and the result is read. Events and callbacks append
 * marks to one shared string, so a single comparison covers which fired, how often and in what
 * order.
 */
#include "support/game_test.h"
#include "ui/girls/girl_views.h"
#include "ui/input/long_press_button.h"
#include "ui/input/swipe_handler.h"
#include "ui/menus/badges.h"
#include "ui/menus/menus.h"
#include "ui/rewards/reward_pop_ups.h"
#include "ui/shop/shortage.h"
#include "ui/widgets/texts.h"

namespace quorral::ui {
namespace {

class ShellWidgetsTest : public GameTest {
protected:
    void Note(EventBase& event, char mark) {
        event.Listen(&owner, [=, this] { marks += mark; });
    }
    Action Noting(char mark) {
        return {&owner, [=, this] { marks += mark; }};
    }
    std::string Taken() { return std::exchange(marks, {}); }

    Object owner;
    std::string marks;
};

TEST_F(ShellWidgetsTest, TheEnergyPopUpAddsExactlyItsRewardWhateverHappensMeanwhile) {
    StartGame();
    SetAmount(CurrencyType::Energy, 100);
    auto& popUp = Instantiate<SlotMachineEnergyAnimation>("Kit/EnergyPopUp", Scenes().Kept());
    popUp.Show(30, Noting('a'));
    // This must land in the middle of the count, when part of the reward has been added; the
    // assertions stop the test otherwise, since the rest would prove nothing.
    Run(1.6);
    ASSERT_GT(Amount(CurrencyType::Energy), 100);
    ASSERT_LT(Amount(CurrencyType::Energy), 130);
    Get<QuorralWallet>().DecreaseCurrency(CurrencyType::Energy, 3);

    popUp.Show(10, Noting('b'));
    Run(2.6);
    // 100 + 30 - 3 + 10: the second Show neither drops the rest of the first reward nor pays it
    // twice, and the running count does not overwrite the spending in between.
    EXPECT_EQ(Amount(CurrencyType::Energy), 137);
    EXPECT_EQ(Taken(), "ab");
    EXPECT_FALSE(popUp.GetNode().IsActive());
}

TEST_F(ShellWidgetsTest, APopUpThatIsCutShortStillPaysOnce) {
    StartGame();
    SetAmount(CurrencyType::Money, 0);
    // One pop-up is destroyed early and one later in its showing. Each must leave exactly 100
    // behind, and the two seconds afterwards give a second payment time to show up.
    for (const double shownFor : {0.5, 1.5}) {
        auto& popUp = Instantiate<JackpotRewardAnimation>("Kit/CoinPopUp", Scenes().Kept());
        popUp.Show(100);
        Run(shownFor);
        popUp.GetNode().Destroy();
        Run(2);
    }
    EXPECT_EQ(Amount(CurrencyType::Money), 200);

    Instantiate<JackpotRewardAnimation>("Kit/CoinPopUp", *Scenes().Find("MainTest")).Show(5);
    RestartGame();
    EXPECT_EQ(Amount(CurrencyType::Money), 205);
}

TEST_F(ShellWidgetsTest, ACurrencyLabelCountsAndTakesAnyAmount) {
    StartGame();
    auto& label = *Build("<Use template='Kit/Pill' currency='Money'/>").GetInChildren<Label>();
    EXPECT_EQ(label.Text(), "410.000");
    // The first amount is the largest signed 32-bit integer and is still written in full; 2.5
    // billion lies beyond it and gets the short form. The drop to 7 makes the label count down.
    const std::pair<BigInt, std::string> cases[] = {
        {2'147'483'647, "2.147.483.647"}, {2'500'000'000, "2,5B"}, {7, "7"}};
    for (const auto& [amount, text] : cases) {
        SetAmount(CurrencyType::Money, amount);
        Run(0.7);
        EXPECT_EQ(label.Text(), text);
    }
}

TEST_F(ShellWidgetsTest, ACountdownShowsTheWholeDaysFromADayOnAndNeverRunsBelowZero) {
    StartGame();
    constexpr double Day = 86'400;
    // Each row holds the seconds left, the default text and the text for "h:m:s". Fractions are
    // cut, not rounded (59.9 gives 59), and negative spans give zero without a day part. Day +
    // 3723 is a day plus 3600 + 120 + 3 seconds, hence 1d 01:02:03.
    const std::tuple<double, std::string, std::string> cases[] = {
        {0, "00:00:00", "0:0:0"},
        {-90, "00:00:00", "0:0:0"},
        {-3 * Day, "00:00:00", "0:0:0"},
        {59.9, "00:00:59", "0:0:59"},
        {Day - 1, "23:59:59", "23:59:59"},
        {Day, "1d 00:00:00", "1d 00:00:00"},
        {Day + 3723, "1d 01:02:03", "1d 01:02:03"},
        {7 * Day - 2, "6d 23:59:58", "6d 23:59:58"},
        {400 * Day + 5, "400d 00:00:05", "400d 00:00:05"}};
    for (const auto& [seconds, text, unpadded] : cases) {
        const TimeSpan left = TimeSpan::FromSeconds(seconds);
        EXPECT_EQ(CountdownText(left), text) << seconds;
        EXPECT_EQ(CountdownText(left, "h:m:s"), unpadded) << seconds;
    }
    Localization::SetCurrentLanguage("ru");
    EXPECT_EQ(CountdownText(TimeSpan::FromSeconds(7 * Day - 2)), "6д 23:59:58");
    EXPECT_EQ(CountdownText(TimeSpan::FromSeconds(Day - 2)), "23:59:58");
}

TEST_F(ShellWidgetsTest, TheMoneyOfferIsTheFirstThatCoversThePriceElseTheLastOfTheLargest) {
    const std::vector<ShopItem> items = {{"a", "100", ""}, {"b", "500", ""}, {"c", "500", ""}};
    // 300 skips the 100 and takes b, the first of the two 500s. 2000 is more than any item covers,
    // so c, the last of the largest, is offered. A price of 100 is covered by exactly 100.
    for (const auto& [price, product] : {std::pair{0, "a"}, {100, "a"}, {300, "b"}, {2000, "c"}}) {
        EXPECT_EQ(NoMoneyWindow::PickOffer(items, price)->productId, product) << price;
    }
    EXPECT_EQ(NoMoneyWindow::PickOffer({}, 1), nullptr);
}

TEST_F(ShellWidgetsTest, AShortagePaysNothingAndOffersAVideoOnlyWhenThereIsOne) {
    StartGame();
    SetAmount(CurrencyType::Money, 50);
    for (const bool online : {true, false}) {
        host.network.state = online ? platform::NetworkState::On : platform::NetworkState::Off;
        // The device is asked once a second.
        Run(1);
        EXPECT_FALSE(TryPayMoney(51));
        std::vector<std::string> shown;
        // Closing a window may bring up the next one, so time runs before every look; the list
        // keeps the order in which the windows appeared.
        for (Run(0.1); !OpenWindows().empty(); Run(0.1)) {
            shown.push_back(OpenWindows().front());
            Get<WindowsManager>().Close(shown.back());
        }
        std::vector<std::string> expected{"NoMoneyWindow", "WatchAdsRewardMoneyWindow"};
        expected.resize(online ? 2 : 1);
        EXPECT_EQ(shown, expected);
    }
    // The whole 50 is still there, so the refused payments took nothing, and a price equal to the
    // amount is accepted.
    EXPECT_TRUE(TryPayMoney(50));
    EXPECT_EQ(Amount(CurrencyType::Money), 0);
}

TEST_F(ShellWidgetsTest, APressIsShortOrLongUnlessThePagerTakesIt) {
    StartGame();
    auto& button = Build(R"(<Node size="900"><HorizontalScrollSnap content="strip"/>
                              <LongPressButton horizontalScrollSnap="."/><Node name="strip"/></Node>)")
                       .Require<LongPressButton>();
    Note(button.OnLongPress, 'L');
    Note(button.ShortPressEvent, 'S');
    for (const auto& [seconds, expected] : {std::pair{0.5, "S"}, {0.95, "L"}}) {
        Press({});
        Run(seconds);
        Release({});
        EXPECT_EQ(Taken(), expected);
    }
    // The press moves 100 sideways and is then held longer than the long press above, yet gives
    // neither mark. The tap afterwards shows that the button still works.
    Press({});
    MoveTo({100, 0});
    Run(1);
    Release({100, 0});
    EXPECT_EQ(Taken(), "");
    Tap(Vec2{});
    EXPECT_EQ(Taken(), "S");
}

TEST_F(ShellWidgetsTest, AHeldButtonRepeatsAndASwipeNamesTheSideThatComesIntoView) {
    StartGame();
    auto& swipe = Build("<Node size='900'><SwipeHandler/></Node>").Require<SwipeHandler>();
    swipe.OnSwipeEnded.Subscribe(
        &owner, [this](SwipeHandler::Direction direction, Vec2) { marks += EnumName(direction); });
    // The longer axis decides: {60, 20} counts as horizontal and {5, 50} as vertical. Moving right
    // reports Left, and a press without movement reports Up.
    for (const Vec2 to : {Vec2{60, 20}, {-60, -10}, {5, 50}, {0, -60}, {0, 0}}) {
        Press({});
        MoveTo(to);
        Release(to);
    }
    EXPECT_EQ(Taken(), "LeftRightUpDownUp");

    auto& button = Build("<Node size='200'><RepeatButton/></Node>").Require<RepeatButton>();
    Note(button.OnHoldClick, 'h');
    Note(button.ClickedEvent, 'c');
    Press({});
    Run(0.75);
    Release({});
    Run(1);
    EXPECT_EQ(Taken(), "hhhc");
}

TEST_F(ShellWidgetsTest, TutorialHelpersFollowTheirSteps) {
    StartGame({.tutorialsComplete = false});
    Node& root = Build(R"(
        <Node>
          <Node name="hint"><TutorialComponent tutorialId="dates_tutorial" steps="currency_overview" showOnTrigger="true"/></Node>
          <Node name="stays"><TutorialVisibilityController tutorialId="dates_tutorial" stepId="currency_overview" showOnTrigger="true"/></Node>
          <Node name="next" size="200"><TutorialButton tutorialId="dates_tutorial" steps="welcome, currency_overview"/></Node>
          <Node name="tab" pos="300 0"><Image/><Toggle/><MenuItem background="."/>
            <TutorialMenuButtonLock tutorialId="dates_tutorial" targetTutorialStep="start_shuffle" menuItem="."/></Node>
        </Node>)");
    RunFrames();
    const auto shown = [&] {
        return std::string(root.Find("hint")->IsActive() ? "hint " : "") +
               (root.Find("stays")->IsActive() ? "stays " : "") +
               (root.Find("tab")->Require<Toggle>().IsInteractable() ? "tab" : "");
    };
    // Each round compares and then taps the button at the centre; the tab sits 300 to the side.
    // The button names only two steps, so the last two rounds look alike: its taps no longer move
    // the tutorial on.
    for (const char* expected : {"", "hint stays ", "stays tab", "stays tab"}) {
        EXPECT_EQ(shown(), expected);
        Tap(Vec2{});
    }
    EXPECT_EQ(Get<TutorialManager>().GetTutorial(tutorial::Dates)->StepId(), "start_shuffle");
}

TEST_F(ShellWidgetsTest, ABubbleRefusesWhileItIsShowingAndALockedPanelStaysPut) {
    StartGame();
    auto& bubble = Instantiate<Bubble>("Kit/Bubble", Scenes().Kept());
    EXPECT_TRUE(bubble.Show("Common/Ok", false).Call(Noting('a')));
    Run(4.5);
    // After 4.5 seconds the bubble is still up and refuses; 0.2 seconds later it has finished, has
    // reported once and accepts again.
    EXPECT_FALSE(bubble.Show("Common/Ok", false));
    Run(0.2);
    EXPECT_EQ(Taken(), "a");
    EXPECT_TRUE(bubble.Show("Common/Ok", false));

    auto& panel = Build(
                      "<Node><PanelAnimation panels='.' endPosition='0 90' "
                      "enabledOnAwake='false'/></Node>")
                      .Require<PanelAnimation>();
    EXPECT_FALSE(panel.Disappear(true));
    panel.SetEnabled(true);
    panel.Disappear(true);
    RunFrames();
    EXPECT_EQ(panel.GetNode().Position().y, 90);
}

}
}
