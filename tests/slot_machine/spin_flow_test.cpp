/*
 * Plays spins on the slot screen and checks that each win reaches the balance exactly once,
 * whether it is left to finish, paused, quit or killed. Most tests take a Triplet, note its
 * balance, force the triple with Win or StartWinning, disturb the presentation and compare the
 * balance with the expected gain. The later ones cover the jackpot meter, the bets, running out of
 * energy and a long random run with full bookkeeping. The tutorial test stands apart, with a new
 * game of its own for each seed.
 */
#include "core/tutorial/tutorial_manager.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "slot_machine/rewards/winnings.h"
#include "slot_machine/screen/spin_button.h"
#include "slot_machine/slot_screen_test.h"

namespace quorral::slot_machine {
namespace {

using enum CurrencyType;
using testing::ElementsAre;

// What the jackpot meter pays for each ten symbols collected.
constexpr int FullMeterCoins = 22000;

class SpinFlowTest : public SlotScreenTest {
protected:
    // A forced win and its traces: the end of the symbol's sprite name, the text shown and the net
    // change at a bet of 1. The balance is a function because it is read before and after the
    // spin, and because points are not kept in the wallet.
    struct Triplet {
        Item item;
        const char* sprite;
        const char* caption;
        std::function<int()> balance;
        int gain;
    };

    void SetUp() override {
        SlotScreenTest::SetUp();
        // The long run below compares the roses with the sum of the wins, so they must start from
        // zero.
        game.SetCurrency(Roses, "0");
    }

    /// All but the raid, at a bet of 1.
    static std::vector<Triplet> Triplets() {
        const auto of = [](CurrencyType currency) { return [=] { return Amount(currency); }; };
        const auto points = [] { return Tournament().CurrentPlayer().points; };
        // Energy gains 9, not 10, because the spin itself costs the bet of 1. The cups of Event go
        // to the player's tournament points.
        return {{Item::Coins, "Coins", "3000", of(Money), 3000},
                {Item::PiggyBank, "PiggyBank", "10000", of(Money), 10000},
                {Item::Energy, "Energy", "Energy +10", of(Energy), 10 - 1},
                {Item::Jackpot, "Jackpot", "JACKPOT!", of(Jackpot), 3},
                {Item::Key, "Key", "Keys +3", of(Key), 3},
                {Item::Event, "Event", "Cups +3", points, 3},
                {Item::Rose, "Rose", "Roses +1", of(Roses), 1}};
    }
    // Looked up at each call, so that no pointer is kept across a relaunch.
    static SpinButton& Button() { return *CanvasRoot().GetInChildren<SpinButton>(); }
};

TEST_F(SpinFlowTest, EachTripleLandsOnTheLineAndIsCredited) {
    for (const Triplet& win : Triplets()) {
        SCOPED_TRACE(win.sprite);
        const int before = win.balance();
        Win(win.item);
        game.Wait(0.5);
        EXPECT_TRUE(game.HasText(win.caption));
        // The second cell of each reel is the one on the winning line.
        for (const char* cell : {"reel1/cell2", "reel2/cell2", "reel3/cell2"}) {
            EXPECT_THAT(CanvasRoot().Find(cell)->Require<Image>().GetSprite().Name(),
                        testing::EndsWith(win.sprite));
        }
        // The balance is read after the presentation has ended, since a win may still be in flight
        // until then.
        FinishSpins();
        EXPECT_EQ(win.balance(), before + win.gain);
    }
}

TEST_F(SpinFlowTest, QuittingWhileTheReelsStopOrTheWinFliesLosesNothing) {
    for (const Triplet& win : Triplets()) {
        for (const bool landed : {false, true}) {
            SCOPED_TRACE(testing::Message() << win.sprite << landed);
            const int before = win.balance();
            // Win returns with the reels at rest and the presentation beginning, StartWinning
            // while the reels are still stopping. The relaunch must pay in both cases.
            landed ? Win(win.item) : StartWinning(win.item);
            Relaunch();
            EXPECT_EQ(win.balance(), before + win.gain);
        }
    }
}

// An interstitial ad pauses the game, which pays what is in flight at once.
TEST_F(SpinFlowTest, APauseWhileTheWinFliesPaysItOnceAndTheSpinStillEnds) {
    for (const Triplet& win : Triplets()) {
        SCOPED_TRACE(win.sprite);
        const int before = win.balance();
        Win(win.item);
        // Long enough for the win to have set off, too short for it to have landed.
        game.Wait(0.2);
        GetEngine().SetPaused(true);
        // The engine needs one frame to act on the pause.
        game.RunFrames(1);
        GetEngine().SetPaused(false);
        // This also fails if the pause swallowed the completed event, as it waits for as many
        // completions as shown wins.
        FinishSpins();
        EXPECT_EQ(win.balance(), before + win.gain);
    }
}

TEST_F(SpinFlowTest, AWinThatTheGameWasKilledInIsPaidOnceAtTheNextLaunch) {
    for (const Triplet& win : Triplets()) {
        // Below zero, the reels are still stopping.
        for (const double presentedFor : {-1.0, 0.1, 1.2, 1.8}) {
            SCOPED_TRACE(testing::Message() << win.sprite << " " << presentedFor);
            // Four rounds of 3 symbols make 12, which would fill the meter of ten and empty it in
            // the middle of the test.
            game.SetCurrency(Jackpot, "0");
            const int before = win.balance();
            if (presentedFor < 0) {
                StartWinning(win.item);
            } else {
                Win(win.item);
                game.Wait(presentedFor);
            }
            // The kill falls just after a save, so the win has to come back from the stored data.
            KillJustAfterASave();
            Relaunch();
            EXPECT_EQ(win.balance(), before + win.gain);
            // The second launch shows that the debt was struck off once paid.
            Relaunch();
            EXPECT_EQ(win.balance(), before + win.gain);
        }
    }
}

TEST_F(SpinFlowTest, ASpinKilledBeforeItsDrawIsDrawnAtTheNextLaunchAndPaidOnce) {
    game.Tap(spinPixel);
    game.RunFrames(2);
    ASSERT_EQ(Get<SlotMachine>().State(), SlotMachineState::Spinning);
    // The spin is already on record as owed although its symbols have not been drawn.
    ASSERT_FALSE(Get<DataSaver>().GetData<std::vector<OwedReward>>(UnpaidRewardKey).empty());
    KillJustAfterASave();
    Relaunch();
    EXPECT_TRUE(Get<DataSaver>().GetData<std::vector<OwedReward>>(UnpaidRewardKey).empty());
    // The draw is random, so no fixed amount can be expected. The wallet is compared with itself
    // over another launch instead.
    const auto wallet = game.State().wallet;
    Relaunch();
    EXPECT_EQ(game.State().wallet, wallet);
}

TEST_F(SpinFlowTest, ASecondWinOfAKindDoesNotDisturbTheFirst) {
    game.SetCurrency(Energy, "100");
    // Raises the bet to 2. Two wins at twice the gain make the factor of 4 below.
    game.Tap("machine/bet");
    for (const Triplet& win : Triplets()) {
        // Just the three kinds whose wins are tried in overlap here.
        if (win.item != Item::Key && win.item != Item::Event && win.item != Item::Rose) continue;
        SCOPED_TRACE(win.sprite);
        const int before = win.balance();
        Win(win.item);
        Win(win.item);
        // Neither presentation may have finished yet, or the test would pass without any overlap.
        ASSERT_EQ(finished, std::ssize(shown) - 2) << "the two must overlap";
        FinishSpins();
        EXPECT_EQ(win.balance(), before + 4 * win.gain);
    }
    // The holder must be hidden and the icon back at its normal size, even though the second win
    // began while the first was still animating them.
    EXPECT_FALSE(CanvasRoot().Find("keysWin")->IsActive());
    EXPECT_EQ(CanvasRoot().Find("secretRoom")->Scale().x, 1);
}

/// Looks after the tweens of every frame, so that it sees an icon in the frame in which it lands.
class LateWatcher : public Behaviour {
public:
    std::function<void()> watch;

private:
    void LateUpdate() override {
        if (watch) watch();
    }
};

// The key bar slides in from above the screen and the roses' pill from below only once the win
// shows, so the icons must look for them as they set off.
TEST_F(SpinFlowTest, WonKeysAndRosesLandOnTheIconsOfTheirBarsAtAnyShape) {
    game.SetCurrency(Energy, "100");
    game.Tap("machine/bet");
    // Added to the canvas once and reused for each shape and item, with a new function set in
    // watch.
    auto& watcher = CanvasRoot().AddChild("watcher").Add<LateWatcher>();
    for (const auto& [width, height] : {std::pair{540, 960}, {720, 960}, {540, 1260}}) {
        game.Device().Resize(width, height);
        // The layout needs a frame to follow the new size. The spin button has moved too, so its
        // remembered pixel is looked up again.
        game.RunFrames(1);
        spinPixel = game.FindTarget(SpinButtonName).value().pixel;
        for (const auto& [item, win, bar] : {std::tuple{Item::Key, "keysWin", "keyTarget"},
                                             {Item::Rose, "rosesWin", "rosesWin/roses/icon"}}) {
            SCOPED_TRACE(testing::Message() << win << " at " << width << "x" << height);
            const Node& holder = *CanvasRoot().Find(win);
            const Node& target = *CanvasRoot().Find(bar);
            std::map<const Node*, float> lastDistance;
            watcher.watch = [&] {
                for (const char* group : {"first", "copies"}) {
                    for (const Node* icon : holder.Find(group)->Children()) {
                        // Overwritten in each frame. An icon that leaves its group keeps the
                        // distance of the last frame in which it was seen, which is where it
                        // landed.
                        lastDistance[icon] =
                            (icon->WorldPosition() - target.WorldPosition()).Length();
                    }
                }
            };
            Win(item);
            FinishSpins();
            // The function refers to variables of this round, so it is taken out before they go
            // out of scope.
            watcher.watch = {};
            // An empty map would let the loop below pass without having checked an icon.
            ASSERT_FALSE(lastDistance.empty());
            for (const auto& [icon, distance] : lastDistance) EXPECT_LT(distance, 0.5f);
        }
    }
}

TEST_F(SpinFlowTest, SwitchingAutoSpinEarlyStopsTheSpinOnce) {
    game.Tap(spinPixel);
    // Stopping auto spin straight after the tap has to stop the spin in progress, and the wait
    // shows that no further one follows.
    Button().StopAutoSpin();
    EXPECT_EQ(Get<SlotMachine>().State(), SlotMachineState::Stopping);
    game.Wait(3);
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(SpinFlowTest, EachFullMeterPaysOnceAndKeepsTheSymbolsWonMeanwhile) {
    const int coins = Amount(Money);
    // 23 symbols fill the meter twice, and the 9 that arrive during the payout make 32: three
    // payouts in all, with 2 left over.
    game.SetCurrency(Jackpot, "23");
    game.Wait(0.4);
    Get<QuorralWallet>().IncreaseCurrency(Jackpot, 9);
    game.Wait(6);
    EXPECT_EQ(Amount(Money), coins + 3 * FullMeterCoins);
    EXPECT_EQ(Amount(Jackpot), 2);

    // Quits at three moments of the payout. From 11 symbols, one payment and 1 symbol must remain
    // each time, however far it had come.
    for (const double quitAfter : {0.1, 0.5, 1.2}) {
        game.SetCurrency(Money, "0");
        game.SetCurrency(Jackpot, "11");
        game.Wait(quitAfter);
        Relaunch();
        game.Wait(3);
        EXPECT_EQ(Amount(Money), FullMeterCoins) << quitAfter;
        EXPECT_EQ(Amount(Jackpot), 1) << quitAfter;
    }
}

TEST_F(SpinFlowTest, TheBetsOnOfferGrowWithTheEnergy) {
    // Returns the bet after each click. The bet carries over between calls, so a call goes on from
    // where the last one ended.
    const auto cycle = [&](const char* energy, int clicks) {
        game.SetCurrency(Energy, energy);
        std::vector<int> bets;
        for (int i = 0; i < clicks; ++i) {
            game.Tap("machine/bet");
            bets.push_back(Get<SlotMachine>().CurrentBet());
        }
        return bets;
    };
    // 5 is on offer from 200 energy on, so at 199 the third click goes back to 1.
    EXPECT_THAT(cycle("199", 3), ElementsAre(2, 3, 1));
    EXPECT_THAT(cycle("200", 4), ElementsAre(2, 3, 5, 1));
    EXPECT_THAT(cycle("5000", 7), ElementsAre(2, 3, 5, 8, 10, 25, 50));
    EXPECT_TRUE(game.HasText("SUPER BET!"));
    // The bet stood at 50. With 100 energy it is no longer on offer, and the click falls back to
    // 1.
    EXPECT_THAT(cycle("100", 1), ElementsAre(1));
    game.Tap(spinPixel);
    // At rest this click would have given 2.
    EXPECT_THAT(cycle("100", 1), ElementsAre(1)) << "not while the reels turn";
}

TEST_F(SpinFlowTest, EnergyRunsOutIntoItsWindowsAndOnceIntoTheStarterPack) {
    game.Hold(spinPixel, 1);
    ASSERT_TRUE(Button().AutoSpinActive());
    EXPECT_FALSE(game.HasTarget("roomTab"));
    ASSERT_TRUE(game.WaitUntil([&] {
        // Set again at each poll, because a win could refill the energy and keep auto spin going.
        game.SetCurrency(Energy, "0");
        return !Button().AutoSpinActive();
    }));
    game.Wait(1);
    // When auto spin runs dry no window opens by itself. It takes a press of the button.
    EXPECT_THAT(game.Windows(), testing::IsEmpty());
    EXPECT_TRUE(game.HasTarget("roomTab"));

    const auto windowsAfterPress = [&] {
        std::vector<std::string> names;
        game.Tap(spinPixel);
        // Waits for a window to appear, notes the topmost and closes it, until none follows.
        for (game.Wait(1); !game.Windows().empty(); game.Wait(1)) {
            names.push_back(game.Windows().back());
            game.Tap("close");
        }
        return names;
    };
    EXPECT_THAT(windowsAfterPress(),
                ElementsAre("NoEnergyWindow", "WatchAdsRewardEnergyWindow", "StarterPackWindow"));
    // The starter pack is offered once, so the same press now ends one window earlier.
    EXPECT_THAT(windowsAfterPress(), ElementsAre("NoEnergyWindow", "WatchAdsRewardEnergyWindow"));
}

TEST_F(SpinFlowTest, AfterThousandsOfHastySpinsTheWalletHoldsTheBetsAndWins) {
    constexpr int StartEnergy = 100000;
    game.SetCurrency(Energy, std::to_string(StartEnergy));
    game.SetCurrency(Money, "0");
    int bets = 0, spins = 0, raids = 0, loot = 0;
    // Counts each spin and its bet as the reels start, because the bet may be changed before the
    // spin has ended.
    Get<SlotMachine>().StateUpdatedEvent.Subscribe(&Button(), [&](SlotMachineState state) {
        if (state != SlotMachineState::Spinning) return;
        bets += Get<SlotMachine>().CurrentBet();
        ++spins;
    });
    const auto dealWithWindows = [&] {
        if (game.HasWindow("RaidWindow")) {
            DigRaid();
            // Measured closely around the tap, so that just the raid's loot is counted and not the
            // coins of other wins.
            const int before = Amount(Money);
            game.Tap("accept");
            loot += Amount(Money) - before;
            ++raids;
            game.Wait(0.5);
        }
    };

    const Vec2 betPixel = game.FindTarget("machine/bet")->pixel;
    // Separate from the game's own generator, so choosing moves uses up none of its draws.
    RandomGenerator whim(7);
    for (int idleMoves = 0; spins < 2000;) {
        const int spinsBefore = spins;
        const int move = whim.Range(0, 20);
        if (move == 0) game.Tap(betPixel);
        if (move == 1) game.Hold(spinPixel, whim.Range(0.6f, 0.9f));
        // Moves 3 to 19 tap the button unless auto spin is on, when just a 2 does so. Auto spin
        // thus gets to run for a while before it is interrupted.
        if (move > 1 && (!Button().AutoSpinActive() || move == 2)) game.Tap(spinPixel);
        game.RunFrames(whim.Range(0, 50));
        dealWithWindows();
        // Moves without a new spin are normal while the reels turn, but 50 in a row mean that the
        // machine hangs.
        idleMoves = spins == spinsBefore ? idleMoves + 1 : 0;
        ASSERT_LT(idleMoves, 50) << "stalled after spin " << spins;
    }
    Button().StopAutoSpin();
    // Gives the last spins time to end and deals with a raid that they may still open.
    for (int second = 0; second < 30; ++second, game.Wait(1)) dealWithWindows();

    std::map<Item, int> won;
    int coins = 0, raidsWon = 0;
    for (const auto& [symbols, value] : shown) {
        // The sum of the two counts turns into true when it is not zero, so a single coin symbol
        // is enough. Other values are booked under the first symbol.
        const bool paysCoins =
            CountItems(symbols, Item::Coins) + CountItems(symbols, Item::PiggyBank);
        (paysCoins ? coins : won[symbols[0]]) += value;
        raidsWon += symbols == Triple(Item::Attack);
    }
    // Each spin must have shown one reward and completed once. Otherwise the sums below would not
    // cover the same spins.
    EXPECT_EQ(std::ssize(shown), spins);
    EXPECT_EQ(finished, spins);
    EXPECT_EQ(raids, raidsWon);
    EXPECT_EQ(Amount(Energy), StartEnergy - bets + won[Item::Energy]);
    // The division comes first and drops the remainder: 47 symbols give 4 payouts, or 88000 coins,
    // and leave 7 in the meter.
    EXPECT_EQ(Amount(Money), coins + loot + won[Item::Jackpot] / 10 * FullMeterCoins);
    EXPECT_EQ(Amount(Jackpot), won[Item::Jackpot] % 10);
    EXPECT_EQ(Amount(Key), won[Item::Key]);
    EXPECT_EQ(Amount(Roses), won[Item::Rose]);
    // What remains without the cups came from raids, each worth from 3 points when perfect to 6
    // when not.
    const int raidPoints = Tournament().CurrentPlayer().points - won[Item::Event];
    EXPECT_THAT(raidPoints, testing::AllOf(testing::Ge(3 * raids), testing::Le(6 * raids)));
}

TEST(SlotTutorialTest, ACarelessPlayerGetsThroughInExactlyEightSpins) {
    for (int seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        drive::Driver game;
        ASSERT_TRUE(game.WaitUntil([&] { return game.HasTarget("accept"); }));
        game.Wait(0.5);
        game.Tap("accept");
        ASSERT_TRUE(game.WaitUntil([&] { return game.HasTarget("girlTouch"); }));
        // Skips the opening tutorial, so that the slot machine's is the one being played.
        ManagersHolder::GetManager<TutorialManager>().GetTutorial(tutorial::Start)->ForceComplete();
        game.Tap("slotTab");
        game.Wait(1);

        RandomGenerator whim(seed);
        // Holds a value while the tutorial is under way and nothing once it is complete, which
        // ends the loop below.
        const auto step = [&] { return game.State().tutorials.at(tutorial::SlotMachine); };
        for (int move = 0; move < 1000 && step(); ++move) {
            auto targets = game.Targets();
            // Leaves the top bar alone, as its targets would lead away from the slot machine.
            std::erase_if(targets,
                          [](const auto& it) { return it.name.find("topBar") != it.name.npos; });
            const int count = static_cast<int>(targets.size());
            // One press in four is held for two seconds, as long as it takes to start auto spin,
            // and the others are plain taps.
            if (count > 0) game.Hold(targets[whim.Range(0, count)].pixel, whim.Range(0, 4) ? 0 : 2);
            game.RunFrames(whim.Range(0, 40));
        }
        game.Wait(4);

        const drive::GameState state = game.State();
        EXPECT_EQ(step(), std::nullopt);
        EXPECT_EQ(state.tutorials.at(tutorial::Raid), std::nullopt);
        // Eight spins at a bet of 1 and one win of 10 energy, from a start of 25, leave 27. A
        // ninth spin or a larger bet would show here.
        EXPECT_EQ(state.wallet.at("Energy"), 25 - 8 + 10);
        EXPECT_EQ(state.wallet.at("Jackpot"), 3);
        EXPECT_THAT(game.Errors(), testing::IsEmpty());
    }
}

}
}
