/*
 * Plays the coaches' room by touch and checks what each tap does to the wallet, the levels and the
 * bonuses. The fixture gives a test 100 keys, a full purse and no snacks, and the test changes
 * these before it enters the room. Results are read from the managers as well as from the screen,
 * so the two have to agree. What must outlive a restart is read again after Relaunch.
 */
#include "core/tutorial/tutorial_manager.h"
#include "engine/host/stored_settings.h"
#include "engine/scene/scenes.h"
#include "secret_room/room_entry.h"
#include "secret_room_test.h"

namespace quorral::secret_room {
namespace {

using CoachesRoomTest = SecretRoomTest;

TEST_F(CoachesRoomTest, TheBadgeCountsAFreeActivationInAnOpenRoomOnly) {
    const auto badge = [] {
        return CanvasRoot().GetInChildren<CoachesRoomNotificationWatcher>()->NotificationCount;
    };
    Set(CurrencyType::Key, 99);
    Relaunch();
    // One key short of 100, the free activation does not count yet.
    EXPECT_EQ(badge(), 0);
    Set(CurrencyType::Key, 100);
    EnterRoom();
    EXPECT_EQ(badge(), 1);

    Tap("bonus/free");
    EXPECT_EQ(badge(), 0);
    // Both countdowns are a fraction under their full time, eight hours and ten minutes. Passing
    // the eight hours below brings the badge back.
    EXPECT_TRUE(game.HasText("07:59:59") && game.HasText("00:09:59"));
    EXPECT_EQ(CountEvents("coach_free_bonus_activated"), 1);
    game.Device().clock.Pass(TimeSpan::FromHours(8));
    game.Wait(0.1);
    EXPECT_EQ(badge(), 1);

    Tap("top/back", 1);
    EnterRoom();
    // The second visit must not report the opening again.
    EXPECT_EQ(CountEvents("coaches_room_opened"), 1);
}

TEST_F(CoachesRoomTest, ASnackStartsTheBonusOfTheCoachOnScreen) {
    EnterRoom();
    Tap("bonus/activate");
    EXPECT_FALSE(Bonuses().BonusActive());

    Set(CurrencyType::Snacks, 2);
    game.Drag({420, 300}, {100, 300}, 0.2);
    // Two quick taps spend both snacks, and the countdown then stands just under two hours.
    TapTwice("bonus/activate");
    game.Wait(0.5);
    EXPECT_TRUE(Bonuses().IsBonusRunning(CoachType::Coach));
    EXPECT_EQ(Amount(CurrencyType::Snacks), 0);
    EXPECT_TRUE(game.HasText("01:59:59"));
    EXPECT_FALSE(game.HasTarget("bonus/free"));

    // The other coach has a separate countdown, still at zero, and still offers a free activation.
    Tap("analyticTab");
    EXPECT_TRUE(game.HasText("00:00:00"));
    Tap("bonus/free");
    EXPECT_TRUE(Bonuses().IsBonusRunning(CoachType::Analytic));
}

TEST_F(CoachesRoomTest, LevelsAreBoughtAtTheShownPriceUpToTheLast) {
    Set(CurrencyType::Money, 39'999);
    EnterRoom();
    Tap("bonus/upgrade");
    // Whatever the first level cost, less than 40'000 is left, so this tap must buy nothing and
    // tell of the shortage.
    Tap("bonus/upgrade");
    DismissShortage();
    EXPECT_EQ(Coach(0).Level(), 2);

    Set(CurrencyType::Money, Purse);
    Tap("bonus/upgrade");
    Tap("bonus/upgrade");
    // The first tap buys level 5. The second must charge nothing, although 210'000 coins are left.
    TapTwice("bonus/upgrade");
    EXPECT_EQ(Money(), Purse - 40'000 - 90'000 - 160'000);
    EXPECT_TRUE(game.HasText("Top level"));
    EXPECT_FALSE(game.HasText("Next "));
    EXPECT_EQ(CountEvents("coach_upgraded"), 4);
    Relaunch();
    EXPECT_EQ(Coach(0).Level(), 5);
}

TEST_F(CoachesRoomTest, LevelsBoughtInTheDossierAndItsViewerShowInTheRoom) {
    // UpgradeLevel takes no coins here, so the purse is still whole and the next two levels cost
    // 90'000 and 160'000.
    RaiseTo(2, 3);
    EnterRoom();
    Tap("analyticTab");
    Tap("sides/dossier", 1);
    EXPECT_TRUE(game.HasText("speed chess"));
    // Going back from the first page wraps round to the fifth. At level 3 the fourth fact is next,
    // so the fifth has no unlock button.
    Tap("page/previous");
    EXPECT_TRUE(game.HasText("Fact 5 of 5") && game.HasText("This page is sealed"));
    EXPECT_FALSE(game.HasTarget("unlock"));
    Tap("page/previous");
    TapTwice("unlock");
    game.Wait(1);
    if (game.HasWindow("DossierPhotoViewWindow")) Tap("close", 1);
    EXPECT_EQ(Money(), Purse - 90'000);
    EXPECT_TRUE(game.HasText("Fact 4 of 5"));
    Tap("close", 1);
    EXPECT_THAT(TextOf("bonus/upgrade"), testing::HasSubstr("160.000"));

    Tap("sides/dossier", 1);
    Tap("picture", 1);
    Tap("frame/previous");
    Tap("unlock");
    EXPECT_EQ(Money(), Purse - 90'000 - 160'000);
    EXPECT_EQ(CountEvents("sr_dossier_upgrade_coach"), 1);
    Tap("close", 1);
    Tap("page/previous");
    EXPECT_TRUE(game.HasText("magazine cover"));
    Tap("tab2/toggle");
    EXPECT_TRUE(game.HasText("old motorbikes") && !game.HasText("speed chess"));
    Tap("close", 1);
    EXPECT_TRUE(game.HasText("Top level"));
    EXPECT_FALSE(game.HasTarget("bonus/upgrade"));
}

TEST_F(CoachesRoomTest, AWalkthroughThatStartsOverGivesBackWhatItsLevelsCost) {
    GetStoredSettings().SetInt(TutorialManager::CompletionKey(tutorial::CoachesRoom), 0);
    Relaunch();
    EnterRoom();
    Tap("ok");
    Tap("bonus/activate");
    TapTwice("bonus/upgrade");
    // If nothing had been spent, the refund checked below would prove nothing.
    ASSERT_LT(Money(), Purse);

    // The second round shows that the refund comes once: another would lift the money above the
    // purse.
    for (int visit = 0; visit < 2; ++visit) {
        Relaunch();
        EnterRoom();
        EXPECT_EQ(Coach(0).Level(), 1);
        EXPECT_EQ(Money(), Purse);
    }
}

TEST_F(CoachesRoomTest, TheWalkthroughResumesAtTheStepThatItReached) {
    GetStoredSettings().SetInt(TutorialManager::CompletionKey(tutorial::CoachesRoom), 0);
    RaiseTo(0, 3);
    Set(CurrencyType::Snacks, 5);
    Relaunch();
    TutorialContainer& walkthrough = *Get<TutorialManager>().GetTutorial(tutorial::CoachesRoom);
    while (walkthrough.StepId() != "mini_game") walkthrough.MoveNext();

    EnterRoom();
    EXPECT_EQ(Coach(0).Level(), 1);
    EXPECT_EQ(Amount(CurrencyType::Snacks), 1);
    Tap("sides/play", 1);
    Get<WindowsManager>().Close("RPSSelectionWindow");
    Get<WindowsManager>().Close("CoachesRoomWindow");

    // The step outlives the closed windows, so play and ok are enough to complete the walkthrough.
    EnterRoom();
    EXPECT_TRUE(game.HasTarget("top/back"));
    Tap("sides/play", 1);
    Tap("ok");
    EXPECT_TRUE(walkthrough.Completed());
}

}
}
