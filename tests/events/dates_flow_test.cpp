/*
 * Plays the cups game by touch, from the start button through the picks to the final tapping scene
 * and the win window, and checks what is paid and what is remembered. SetUp completes four
 * location steps and enters the dates tab, so tests begin in front of the first girl. Picks are
 * rigged just before the cup is tapped, which makes wins and losses certain. Many tests relaunch
 * or leave midway and then compare the wallet and the girl's record, because a reward must survive
 * the interruption without being paid twice.
 */
#include <set>

#include "events/dates/room_controller.h"
#include "events/event_flow_test.h"

namespace quorral::events::dates {
namespace {

using platform::AdState;

constexpr auto Collect = "GirlsEventWinWindow/frame/continue";
constexpr auto Start = "hud/start";

class DatesFlowTest : public EventFlowTest {
protected:
    void SetUp() override {
        EventFlowTest::SetUp();
        // Completes steps (0, 0), (1, 0), (0, 1) and (1, 1), the four that the dates wait for.
        for (int step = 0; step < 4; ++step) {
            Get<locations::LocationController>().CompleteStep(step % 2, step / 2);
        }
        Relaunch();
        Enter();
    }

    void Enter() {
        Tap("datesTab");
        AwaitTarget("leftPanel/back");
        game.Wait(0.5);
    }
    // Looks the record up on every call, so no test holds a reference to it across a relaunch.
    static Girl& Rosa() { return Get<RoomEventManager>().GetGirl(1); }

    // A weight of 100 out of 100 makes the pick win, and -1 makes it lose. The weights are set
    // once the cup can be tapped and before it is.
    void Pick(bool win) {
        AwaitTarget("cup1");
        OnScreen<CupsController>().SetUpWeights(win ? 100 : -1, 100);
        game.Tap("cup1");
    }
    void Lose(std::string_view button) {
        Tap(button);
        Pick(false);
        AwaitWindow("GirlsEventLoseWindow");
    }
    // Level 3 of 4 is written straight into the record, so a single win leads to the final scene.
    void WinFinalPick() {
        Rosa().level = 3;
        Tap(Start);
        Pick(true);
    }
    void TapGirl(int times) {
        AwaitTarget("tapArea");
        for (int tap = 0; tap < times; ++tap) game.Tap("tapArea");
    }
};

TEST_F(DatesFlowTest, ARevivePaysNoRoseWinsThePickAndComesOncePerDate) {
    // With level 2 the revived win leads to 3, short of the last level, so the date goes on and
    // offers a shuffle.
    Rosa().level = 2;
    Lose(Start);
    // An advert that was skipped or failed must leave the window open and the revive unused.
    for (const AdState state : {AdState::Skip, AdState::Fail}) {
        game.Device().ads.SetState(state);
        Tap("revive");
        game.Wait(1);
        EXPECT_TRUE(game.HasTarget("giveUp"));
        EXPECT_FALSE(Rosa().revived);
    }
    game.Device().ads.SetState(AdState::Ready);
    Tap("revive");
    // No weights are set for this pick: the revive itself has to make it win.
    Tap("cup2");
    AwaitTarget("shuffle");
    EXPECT_EQ(Rosa().level, 3);
    // The start took one rose of 8 and the revived pick took none. The shuffle below takes the
    // second, which leaves 6.
    EXPECT_EQ(Amount("Roses"), 7);

    Lose("shuffle");
    EXPECT_FALSE(game.HasTarget("revive"));
    Tap("giveUp");
    AwaitTarget(Start);
    EXPECT_EQ(Rosa().level, 0);
    // After giving up, the used revive is cleared too, although ResetLevel by itself keeps it.
    EXPECT_FALSE(Rosa().revived || Rosa().started);
    EXPECT_EQ(Amount("Roses"), 6);
}

TEST_F(DatesFlowTest, AWonDatePaysOnceAndLocksHerUntilMidnight) {
    const BigInt money = Amount("Money");
    Tap(Start);
    // Three wins, each followed by a shuffle, and a fourth pick without one make up the four
    // levels.
    for (int step = 0; step < 3; ++step) {
        Pick(true);
        Tap("shuffle");
    }
    Pick(true);
    TapGirl(25);
    Await([&] { return game.HasWindow("GirlsEventWinWindow"); }, "win window");
    game.Wait(1);
    // The window appears before its button can be used, so a tap meant for the girl cannot collect
    // at once.
    EXPECT_FALSE(game.HasTarget(Collect));
    EXPECT_TRUE(game.HasText("x1.50"));

    AwaitTarget(Collect);
    // The position is kept because the second tap must hit the same spot even if the button can no
    // longer be found.
    const Vec2 button = game.FindTarget(Collect)->pixel;
    game.Tap(button);
    game.Tap(button);
    game.Wait(1);
    // The base prize is 10,000 and each tap on the girl adds 2 percent, so 25 taps give x1.50 and
    // 15,000. A second payment would show in the sum.
    EXPECT_EQ(Amount("Money"), money + 15'000);
    EXPECT_TRUE(game.HasText("Next date in"));
    EXPECT_FALSE(game.HasTarget(Start) || game.HasTarget("shuffle"));

    // Moves the clock by exactly the time left until the next local midnight, when the lock ends.
    game.Device().clock.Pass(DateTime::Today().AddDays(1) - game.Device().clock.LocalNow());
    AwaitTarget(Start);
    Relaunch();
    EXPECT_EQ(Amount("Money"), money + 15'000);
}

TEST_F(DatesFlowTest, QuittingAfterTheFinalPickStillPaysOnce) {
    // The moments to quit at: before any tap, after 5 taps, and after 10 with the win window open.
    const std::function<void()> moments[] = {
        [] {},
        [&] { TapGirl(5); },
        [&] {
            TapGirl(10);
            AwaitWindow("GirlsEventWinWindow");
        },
    };
    for (int bonus = 0; const auto& playOn : moments) {
        const BigInt money = Amount("Money");
        WinFinalPick();
        playOn();
        Relaunch();
        // A tap is worth 200, so the three rounds expect a bonus of 0, 1000 and 2000.
        EXPECT_EQ(Amount("Money"), money + 10'000 + bonus);
        EXPECT_TRUE(Rosa().reset);
        bonus += 1000;
        // The date just won locked her until midnight, so a fresh record is needed before the next
        // round can start.
        Rosa() = {.id = 1};
        Enter();
    }
}

TEST_F(DatesFlowTest, ADateWonBeforeTheGameWasKilledPaysOnTheNextVisit) {
    const BigInt money = Amount("Money");
    WinFinalPick();
    AwaitTarget("tapArea");
    game.Wait(5);
    WaitForWorkers();
    // The save is copied while the final scene still runs, after the pending writes are done.
    // Quitting may store a newer one, so the copy is put back afterwards, as if the game had been
    // killed at this moment.
    const std::string save = game.Device().data.Read("data").value();
    game.Quit();
    game.Device().data.Write("data", save);

    // The first visit pays the prize that is due, and the second must find nothing left to pay.
    for (int visit = 0; visit < 2; ++visit) {
        Relaunch();
        Enter();
        EXPECT_EQ(Amount("Money"), money + 10'000);
        EXPECT_TRUE(Rosa().reset);
    }
}

TEST_F(DatesFlowTest, WithoutANetworkDateTheReleaseDoesNotDisturbTheFinalScene) {
    game.Device().network.state = platform::NetworkState::Off;
    Relaunch();
    Enter();
    WinFinalPick();
    TapGirl(1);
    game.Wait(3);
    // Without a network date the lock is released at once and the level drops to 0, yet the scene
    // must keep the look of level 4.
    EXPECT_EQ(Rosa().level, 0);
    EXPECT_EQ(
        OnScreen<GirlsController>().GetNode().GetInChildren<SkeletonGraphic>()->CurrentAnimation(),
        "look4_idle");
    Tap(Collect);
    AwaitTarget(Start);
}

TEST_F(DatesFlowTest, AMutedTapDoesNotSilenceLaterOnes) {
    WinFinalPick();
    Get<AudioManager>().Mute(AudioType::Sound, true);
    TapGirl(2);
    Get<AudioManager>().Mute(AudioType::Sound, false);
    game.Device().sound.played.clear();
    TapGirl(3);
    // Three quick taps are expected to start one sound. The list was cleared after unmuting, so a
    // muted tap that kept later ones silent would leave it empty.
    EXPECT_THAT(game.Device().sound.played, testing::SizeIs(1));
}

TEST_F(DatesFlowTest, ATransitionRunsOnce) {
    auto& animation = OnScreen<GirlAnimationController>();
    using State = GirlAnimationController::AnimationState;
    // The last argument is the state that follows when Flirt has ended.
    animation.SetState(State::Flirt, true, State::Idle);
    game.Wait(3);
    EXPECT_EQ(animation.Skeleton().CurrentAnimation(), "look0_idle");
    animation.SetState(State::Sad);
    game.Wait(4);
    // Enough time passes for the Sad animation to end. If the earlier follow-up were still set, it
    // would bring Idle back here.
    EXPECT_EQ(animation.Skeleton().CurrentAnimation(), "look0_sad");
}

TEST_F(DatesFlowTest, AShuffleKeepsThePlacesAndALossShowsTheBallElsewhere) {
    const auto cups = OnScreen<CupsController>().GetNode().Children();
    // A set of rounded columns ignores which cup stands where, so cups may trade places but not
    // leave the row, and tiny float differences do not matter.
    const auto places = [&] {
        std::set<long> columns;
        for (const Node* cup : cups) columns.insert(std::lround(cup->Position().x));
        return columns;
    };
    const auto before = places();
    Tap(Start);
    Pick(false);
    EXPECT_EQ(places(), before);

    std::vector<std::string> withBall;
    for (const Node* cup : cups) {
        if (cup->Find("ball")->IsActive()) withBall.push_back(cup->Name());
    }
    // One matcher allows exactly one element: a single cup shows the ball, and it is not the one
    // picked.
    EXPECT_THAT(withBall, testing::ElementsAre(testing::Ne("cup1")));
}

TEST_F(DatesFlowTest, EachGirlKeepsHerDateAcrossSwipesAndVisits) {
    // The start spends the only rose, so the later shuffle cannot be paid and its button has to
    // stay.
    game.SetCurrency(CurrencyType::Roses, "1");
    Tap(Start);
    Pick(true);
    Tap("shuffle");
    game.Wait(1);
    EXPECT_TRUE(game.HasTarget("shuffle")) << "There is no rose for it";

    // The swipe shows the next girl, who has her own unstarted date. Leaving and coming back must
    // return to the first girl at one win of four.
    game.Drag({300, 450}, {100, 450}, 0.2);
    game.Wait(1);
    EXPECT_TRUE(game.HasText("Naomi") && game.HasTarget(Start));
    Tap("leftPanel/back");
    Enter();
    EXPECT_TRUE(game.HasText("1/4") && game.HasTarget("shuffle"));
}

}
}
