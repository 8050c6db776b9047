/*
 * Plays the room page by touch: buying upgrades, sitting through the training or dialog that
 * follows, finishing rooms and moving on over the map. The fixture starts on the room tab with
 * plenty of money; Buy starts an upgrade and PlayFollowUp sees it through. Some tests call
 * PurchaseUpgrade on the view instead, when the panel is covered or not wanted. Many relaunch or
 * kill the game midway, to check that stars, photos and unlocks arrive exactly once. Progress is
 * read from the controller, looks and windows from the scene.
 */
#include "core/tutorial/tutorial_manager.h"
#include "engine/base/random.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "locations/map/map_window.h"
#include "locations/room/location_view.h"
#include "support/main_screen_test.h"

namespace quorral::locations {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// With three girls to a room this makes 18 steps, the number that the loops below rely on.
constexpr int StepsPerGirl = 6;

class RoomFlowTest : public MainScreenTest {
protected:
    void SetUp() override {
        MainScreenTest::SetUp();
        game.SetCurrency(CurrencyType::Money, "10^7");
        Tap("roomTab");
    }

    static LocationController& Progress() { return Get<LocationController>(); }
    static Node& Page() { return *CanvasRoot().Find("roomPage"); }
    static std::string_view LookOf(int girlId) {
        Node& girl = *Page().Find(fmt::format("girl{}", girlId));
        return girl.GetInChildren<SkeletonGraphic>()->CurrentAnimation();
    }
    static std::vector<int> Photos() {
        std::vector<int> ids;
        for (const auto& message : Get<photo_chat::ChatManager>().GetMessages()) {
            ids.push_back(message.id);
        }
        // Sorted so that the expected lists do not depend on the order of arrival.
        std::ranges::sort(ids);
        return ids;
    }

    bool Opens(const std::string& window) {
        return game.WaitUntil([&] { return game.HasWindow(window); }, 10);
    }
    bool Closes(const std::string& window) {
        return game.WaitUntil([&] { return !game.HasWindow(window); }, 10);
    }
    // Rows count from 1. The wait after the purchase is short, so that the caller still finds the
    // window that it opened.
    void Buy(int row) {
        Tap("upgradePanel/upgrade");
        Tap(fmt::format("row{}/buy", row), 0.1);
    }
    /// Until the dialog is over or the photo has arrived.
    void PlayFollowUp() {
        // With no dialog on screen the step was a training, and its photo needs time to arrive.
        if (!game.HasWindow("DialogWindow")) return game.Wait(3.5);
        // The limit ends the loop if a dialog never closes; the test then fails at its next check
        // instead of hanging.
        for (int taps = 0; taps < 100 && game.HasWindow("DialogWindow"); ++taps) {
            // An answer is tried first, and the locker is tapped only when no answer can be
            // reached.
            game.TapIfReachable("answer1/button") || game.TapIfReachable("DialogWindow/locker");
            game.Wait(0.5);
        }
    }
    /// Leaves only the last girl's last step.
    void NearlyComplete() {
        // Runs over steps 0 to 16 of 18: step 16 is girl 2, step 4, which leaves girl 2, step 5.
        for (int step = 0; step < 3 * StepsPerGirl - 1; ++step) {
            Progress().CompleteStep(step / StepsPerGirl, step % StepsPerGirl);
        }
        CloseWindows();
    }
};

TEST_F(RoomFlowTest, LeadsByTouchThroughEveryRoomToTheComingSoonWindow) {
    // The whole walk costs 10,567,200, more than the sum set in SetUp.
    game.SetCurrency(CurrencyType::Money, "2*10^7");
    for (int room = 1; room <= 4; ++room) {
        ASSERT_EQ(Progress().CurrentLocationId(), room);
        for (int step = 0; step < 3 * StepsPerGirl; ++step) {
            // Takes the girls in turn, so in each room every girl is at the same level after each
            // third purchase.
            Buy(step % 3 + 1);
            PlayFollowUp();
            if (room == 1 && step == 3) Tap("BetsUnlockedWindow/frame/ok");
            // The rating window comes after the fifth purchase of the game and must not return in
            // later rooms.
            ASSERT_EQ(game.HasWindow("RateUsWindow"), room == 1 && step == 4) << step;
            if (game.HasWindow("RateUsWindow")) {
                Tap("like");
                ASSERT_TRUE(Closes("RateUsWindow"));
            }
        }
        // Girl ids run on through the rooms, three to each, so room * 3 is the last girl of this
        // room.
        EXPECT_EQ(LookOf(room * 3), "look3_idle");
        Tap("RoomCompletedWindow/next");
        ASSERT_TRUE(room < 4 ? Closes("MapWindow") : Opens("ComingSoonWindow"));
        game.Wait(1);
    }
    EXPECT_EQ(Amount(CurrencyType::Money), 20'000'000 - 10'567'200);
    // 4 rooms of 18 steps give 72 stars, one a step. Half of the steps are trainings with a photo
    // each, hence 36.
    EXPECT_EQ(Amount(CurrencyType::Star), 72);
    EXPECT_EQ(Photos().size(), 36);
    EXPECT_EQ(CountEvents("girl_upgrades_completed"), 12);
    EXPECT_EQ(CountEvents("location_completed"), 4);

    Tap("ComingSoonWindow/frame/ok");
    Tap("close", 1);
    // Room 4 is finished, so there is nothing left to buy in it.
    EXPECT_FALSE(game.HasTarget("upgradePanel/upgrade"));
    Tap("leftSide/map");
    Tap("venue3", 1);
    // Girl 8 is the middle one of room 3 and keeps her final look when the room is visited again.
    EXPECT_EQ(LookOf(8), "look3_idle");
    Relaunch();
    EXPECT_EQ(Progress().CurrentLocationId(), 3);
}

TEST_F(RoomFlowTest, TheRatingIsAskedForWhateverUpgradeCountWasStored) {
    // One more upgrade on top of the largest int must not wrap round and lose the question, while
    // a negative count simply stays below the threshold.
    for (const int stored : {std::numeric_limits<int>::max(), -3}) {
        Get<DataSaver>().PutData("RateUsCounter", stored);
        Relaunch();
        Tap("roomTab");
        Buy(1);
        PlayFollowUp();
        EXPECT_EQ(game.HasWindow("RateUsWindow"), stored > 0) << stored;
    }
}

TEST_F(RoomFlowTest, SellsForExactlyThePriceAndOffersCoinsBelowIt) {
    game.SetCurrency(CurrencyType::Money, "14000");
    auto& badge = *CanvasRoot().Find("roomTab")->Find("count")->Get<Label>();
    // Two of the three first upgrades are within reach: row 1 at 10000 and row 2 at exactly 14000.
    EXPECT_EQ(badge.Text(), "2");

    Buy(3);
    ASSERT_TRUE(Opens("NoMoneyWindow"));
    game.Wait(0.5);
    Tap("NoMoneyWindow/frame/close", 1);
    Tap("WatchAdsRewardMoneyWindow/frame/close", 1);
    // Both offers are closed, and the upgrade list underneath is still there for the next tap.
    EXPECT_THAT(game.Windows(), ElementsAre("UpgradesWindow"));

    game.Tap("row2/buy");
    // The list stops taking taps as soon as a purchase is made, so a quick second tap cannot buy
    // another row.
    EXPECT_FALSE(game.HasTarget("row1/buy"));
    PlayFollowUp();
    EXPECT_EQ(Amount(CurrencyType::Money), 0);
    EXPECT_THAT(Photos(), ElementsAre(21));
}

TEST_F(RoomFlowTest, EveryTrainingSendsItsPhotoOnceThoughItsFlightIsCutShort) {
    Buy(1);
    ASSERT_TRUE(Closes("TrainingWindow"));
    // Called on the view so that the second training starts while the first photo may still be on
    // its way.
    Page().GetInChildren<LocationView>()->PurchaseUpgrade(1, 0);
    ASSERT_TRUE(Opens("TrainingWindow"));
    ASSERT_TRUE(Closes("TrainingWindow"));
    // The second photo has not landed yet. Ids are the girl's number followed by 1, so girl 2
    // sends 21 after the relaunch.
    EXPECT_THAT(Photos(), ElementsAre(11));

    Relaunch();
    EXPECT_THAT(Photos(), ElementsAre(11, 21));
    Tap("roomTab");
    Buy(3);
    // Quits during the training itself, earlier than above; the photo must still come.
    Relaunch();
    EXPECT_THAT(Photos(), ElementsAre(11, 21, 31));
    EXPECT_EQ(Amount(CurrencyType::Star), 3);
}

TEST_F(RoomFlowTest, WhatIsOwedSurvivesAKillWithOrWithoutAPauseAndIsPaidOnce) {
    for (const bool paused : {true, false}) {
        SCOPED_TRACE(paused);
        const int energy = Amount(CurrencyType::Energy);
        const int stars = Amount(CurrencyType::Star);
        game.OpenWindow("WatchAdsEnergyWindow");
        game.Wait(0.5);
        Tap("watch");
        Page().GetInChildren<LocationView>()->PurchaseUpgrade(0, 0);
        // The advertisement has been started but not yet rewarded, so the energy is still owed
        // when the game dies.
        ASSERT_EQ(Amount(CurrencyType::Energy), energy);

        if (paused) {
            GetEngine().SetPaused(true);
            game.Kill();
        } else {
            KillJustAfterASave();
        }
        // The first launch pays what is owed; the second shows that the debt was cleared and is
        // not paid again.
        for (int launch = 0; launch < 2; ++launch) {
            Relaunch();
            EXPECT_EQ(Amount(CurrencyType::Energy), energy + 1);
            EXPECT_EQ(Amount(CurrencyType::Star), stars + 1);
        }
        // A relaunch does not return to the room page, which the next round needs.
        Tap("roomTab");
    }
}

TEST_F(RoomFlowTest, ACompletionThatWasCutShortResumesAndItsUnlockTakesNoTaps) {
    NearlyComplete();
    Buy(3);
    ASSERT_TRUE(Opens("DialogWindow"));
    // The first round quits while the map is showing the unlock, so the second must offer the
    // completed room again and get through to the end.
    for (const bool quitsOnTheMap : {true, false}) {
        game.Relaunch();
        ASSERT_TRUE(Opens("RoomCompletedWindow"));
        game.Wait(2);
        while (game.TapIfReachable("close")) game.Wait(1);
        Tap("RoomCompletedWindow/next");
        ASSERT_TRUE(game.HasWindow("MapWindow"));
        // For 3.5 seconds the map offers nothing to tap, so the player cannot interrupt the unlock
        // or leave it.
        for (int moment = 0; moment < 7; ++moment) {
            EXPECT_THAT(game.Targets(), IsEmpty());
            game.Wait(0.5);
        }
        // The next room is not yet counted as reached, which is what lets a quit at this point
        // replay the unlock.
        EXPECT_EQ(Progress().MaxLocationId(), 1);
        if (!quitsOnTheMap) ASSERT_TRUE(Closes("MapWindow"));
    }
    game.Wait(1);
    game.DismissGreetings();
    EXPECT_EQ(Progress().CurrentLocationId(), 2);
    EXPECT_TRUE(game.HasTarget("upgradePanel/upgrade") && game.HasTarget("nextGirl"));
    // The new room opens on its first girl, so there is a next one but no previous one.
    EXPECT_FALSE(game.HasTarget("previousGirl"));
}

TEST_F(RoomFlowTest, AMapOpenedAsTheRoomCompletesGivesWayToTheUnlock) {
    NearlyComplete();
    Tap("leftSide/map");
    // The open map covers the upgrade panel, so the last step is bought through the view.
    Page().GetInChildren<LocationView>()->PurchaseUpgrade(2, 0);
    ASSERT_TRUE(Opens("DialogWindow"));
    PlayFollowUp();
    Tap("RoomCompletedWindow/next");
    ASSERT_TRUE(Closes("MapWindow"));
    EXPECT_EQ(Progress().CurrentLocationId(), 2);
}

TEST_F(RoomFlowTest, TheAnalystsDiscountIsPaidOnceEvenIfHerWindowIsClosedEarly) {
    auto& coaches = Get<secret_room::CoachesBonusManager>();
    coaches.ActivateBonus(secret_room::CoachType::Analytic, 1);
    Tap("upgradePanel/upgrade");
    // A seed whose next roll she wins.
    std::uint64_t seed = 0;
    while (RandomGenerator(seed).Range(0, 100) != 20) ++seed;
    // The search used up a roll of each generator it tried. A fresh one with the same seed gives
    // the winning roll again, and it is set just before the purchase so that nothing else draws
    // it.
    Random() = RandomGenerator(seed);
    Tap("row1/buy", 1);
    EXPECT_TRUE(game.HasText("5%") && game.HasText("10000"));
    // While her window is open nothing has been charged; the price falls due after it closes.
    EXPECT_EQ(Amount(CurrencyType::Money), 10'000'000);

    Tap("close", 6);
    // 5% of 10000 is 500, leaving 9500 to pay.
    EXPECT_EQ(Amount(CurrencyType::Money), 10'000'000 - 9'500);
    EXPECT_EQ(Progress().CountTotalCompletedSteps(0), 1);
}

TEST_F(RoomFlowTest, AGirlSpeaksWhenTappedAndAfterIdleness) {
    Node& balloon = *Page().Find("girl2/balloon");
    const Label& line = *balloon.GetInChildren<Label>();
    Tap("girlTouch");
    EXPECT_THAT(line.TermKey(), testing::StartsWith("Phrases/Click_"));
    // Idle talk starts about 20 seconds after the tap: at 19 the balloon is still hidden, one
    // second later it speaks.
    game.Wait(19);
    EXPECT_EQ(balloon.Scale().x, 0);
    game.Wait(1);
    EXPECT_THAT(line.TermKey(), testing::StartsWith("Phrases/Idle_"));
}

TEST_F(RoomFlowTest, TheGirlUpgradeWindowChangesTheLookAndCloses) {
    int closed = 0;
    auto& windows = Get<WindowsManager>();
    windows.Open("UpgradeGirlWindow", {8, 1, 2, Action::Unowned([&] { ++closed; })});
    game.Wait(0.3);
    const Ref<SkeletonGraphic> figure =
        windows.FindWindow("UpgradeGirlWindow")->GetNode().GetInChildren<SkeletonGraphic>();
    EXPECT_EQ(figure->CurrentAnimation(), "look1_idle");
    // The callback comes before the window is gone, so the figure can still be read here.
    ASSERT_TRUE(game.WaitUntil([&] { return closed > 0; }));
    EXPECT_EQ(figure->CurrentAnimation(), "look2_idle");
    ASSERT_TRUE(Closes("UpgradeGirlWindow"));
    EXPECT_EQ(closed, 1);
}

TEST_F(RoomFlowTest, TheWayBackIsPointedOutOnceWhenTheEnergyFirstRunsOut) {
    // Sets the energy, gives the page half a second to react and tells whether the hint is on
    // screen.
    const auto hinted = [&](const char* energy) {
        game.SetCurrency(CurrencyType::Energy, energy);
        game.Wait(0.5);
        return game.HasText(Localization::Localize("Tutorial/Back_To_Room"));
    };
    Tap("slotTab");
    EXPECT_FALSE(hinted("0")) << "only in the run that taught the slot machine";
    // Stands for finishing the slot machine lesson in this run, which the hint depends on.
    Get<TutorialManager>().TutorialCompletedEvent.Raise(tutorial::SlotMachine);
    EXPECT_TRUE(hinted("0"));
    EXPECT_FALSE(hinted("5"));
    Tap("roomTab");
    // Going back to the room is what the hint asked for; from then on an empty balance brings up
    // nothing.
    EXPECT_FALSE(hinted("0"));
    EXPECT_TRUE(Get<DataSaver>().GetData("back_to_room_tutorial", false));
}

}
}
