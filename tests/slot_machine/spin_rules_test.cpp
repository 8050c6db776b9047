/*
 * Checks the slot machine from the draw to the payment: which combinations a roll can give, what
 * each is worth, and how a win still owed survives a kill. Tests start from the fixture's fresh
 * game, then set up the wallet, the bet or the saved data and read the outcome from the managers.
 * Managers are looked up again after a restart, which starts the game anew. Draws outside the
 * tutorial's script are random, so the tests compare exact band limits, rules that hold for each
 * draw, or sets gathered over many spins.
 */
#include <set>

#include "slot_machine/rewards/winnings.h"
#include "slot_machine/spin/slot_machine.h"
#include "slot_machine/spin/slot_machine_rewards_provider.h"
#include "slot_machine/tournament/tournament_manager.h"
#include "support/rules_test.h"

namespace quorral::slot_machine {
namespace {

using Item = SlotMachineItem;
using testing::ElementsAre;
using testing::Pair;

/// The last roll of each band, by the band's name.
std::vector<std::pair<std::string, int>> Bands(const CombinationWeights& weights) {
    std::vector<std::pair<std::string, int>> bands;
    for (int roll = 0; roll < weights.Total(); ++roll) {
        std::string name = "random";
        if (const auto drawn = weights.CombinationFor(roll)) {
            // A drawn combination repeats its symbol in the first two places, so the third alone
            // tells a triple from a double. An empty draw stands for the random band.
            EXPECT_EQ((*drawn)[0], (*drawn)[1]);
            name = (*drawn)[1] == (*drawn)[2] ? EnumName((*drawn)[0]) : "double";
        }
        // Neighbouring rolls of one name merge while the end moves along: rolls 0 to 5 give Coins
        // ending at 5. A name that came back after another band would get a second entry, so
        // comparing the list also proves that each band is unbroken.
        if (bands.empty() || bands.back().first != name) bands.emplace_back(name, roll);
        bands.back().second = roll;
    }
    return bands;
}

class SpinRulesTest : public RulesTest {
protected:
    SlotMachine& Machine() { return Get<SlotMachine>(); }
    const CombinationWeights& MainTable() {
        return Get<SlotMachineCombinationsProvider>().Weights();
    }
};

TEST_F(SpinRulesTest, AWinFixedBeforeAKillIsPaidOnceAtTheNextStartAndNeverAfterItsCredit) {
    using enum CurrencyType;
    struct Case {
        Item item;
        CurrencyType currency;
        int value;
        /// What the animation had credited before the kill.
        int credited;
    };
    // Four wins are cut off before any credit and the energy win after 4 of its 10, so the next
    // start has to add 6 there and the whole value elsewhere.
    for (const Case& win : {Case{Item::Jackpot, Jackpot, 3, 0}, Case{Item::Key, Key, 6, 0},
                            Case{Item::Rose, Roses, 2, 0}, Case{Item::Coins, Money, 3000, 0},
                            Case{Item::Energy, Energy, 10, 4}}) {
        SCOPED_TRACE(EnumName(win.item));
        const BigInt before = Amount(win.currency);
        const Debt debt = OweSpin(1);
        FixReward(debt, {Triple(win.item), win.value});
        Get<QuorralWallet>().IncreaseCurrency(win.currency, win.credited);
        // The wallet and the debt must both know of the 4 when the save is made. With 10 still
        // owed, the restart would leave the player 14 above the start.
        debt.Paid(win.credited);
        KillAndRestart();
        EXPECT_EQ(Amount(win.currency), before + win.value);
        RestartGame();
        EXPECT_EQ(Amount(win.currency), before + win.value);

        // Credited in full before the save: nothing is owed any more.
        const Debt finished = OweSpin(1);
        FixReward(finished, {Triple(win.item), win.value});
        Get<QuorralWallet>().IncreaseCurrency(win.currency, win.value);
        finished.Paid();
        KillAndRestart();
        EXPECT_EQ(Amount(win.currency), before + 2 * win.value);
    }
}

TEST_F(SpinRulesTest, TheTournamentPointsOfAKilledGameArePaidWhileTheTournamentRuns) {
    auto points = [] { return Get<tournament::TournamentManager>().CurrentPlayer().points; };
    ASSERT_TRUE(Get<tournament::TournamentManager>().Active());
    const int before = points();
    // The fixed 6 and the separately owed 3 make the 9 expected below; the 2 given to OweSpin does
    // not multiply the value.
    FixReward(OweSpin(2), {Triple(Item::Event), 6});
    OweTournamentPoints(3);
    KillAndRestart();
    EXPECT_EQ(points(), before + 9);
    RestartGame();
    EXPECT_EQ(points(), before + 9);
}

TEST_F(SpinRulesTest, TheBandsOfTheMainDrawFollowTheRoses) {
    SetAmount(CurrencyType::Roses, 7);
    EXPECT_THAT(Bands(MainTable()),
                ElementsAre(Pair("Coins", 5), Pair("PiggyBank", 7), Pair("Attack", 8),
                            Pair("Jackpot", 13), Pair("Energy", 15), Pair("Key", 18),
                            Pair("Rose", 24), Pair("double", 59), Pair("random", 98)));
    // The eighth rose removes the Rose band, rolls 19 to 24, and what follows moves down by 6. The
    // double band keeps its 35 rolls and the random one its 39, but they now end at 53 and 92.
    SetAmount(CurrencyType::Roses, 8);
    const auto bands = Bands(MainTable());
    EXPECT_THAT(std::vector(bands.end() - 3, bands.end()),
                ElementsAre(Pair("Key", 18), Pair("double", 53), Pair("random", 92)));
}

TEST_F(SpinRulesTest, AnOpenSecretRoomEndsTheKeysAndOnlyTheTournamentGivesEvents) {
    const auto triplesDrawn = [this] {
        std::set<Item> triples;
        // Enough spins that a missing triple is no accident: one with a single roll in 99 would be
        // missed by 1500 even draws about twice in ten million runs. The set sorts by enum value,
        // which is the order the expectations list.
        for (int spin = 0; spin < 1500; ++spin) {
            const auto drawn = Machine().GetReward().combination;
            if (drawn == Triple(drawn[0])) triples.insert(drawn[0]);
        }
        return triples;
    };
    using enum SlotMachineItem;
    EXPECT_THAT(triplesDrawn(), ElementsAre(Coins, PiggyBank, Energy, Attack, Jackpot, Key, Event));
    SetAmount(CurrencyType::Key, 100);
    EXPECT_FALSE(triplesDrawn().contains(Key));
    // A hundred days later the tournament is over, so Event goes too. The 100 keys are still held,
    // which keeps Key out.
    Pass(Hours(100 * 24));
    EXPECT_THAT(triplesDrawn(), ElementsAre(Coins, PiggyBank, Energy, Attack, Jackpot));
}

TEST_F(SpinRulesTest, ARandomMixNeverRepeatsASymbol) {
    for (int draw = 0; draw < 200; ++draw) {
        const auto mix = DrawRandomMix();
        ASSERT_EQ(std::set(mix.begin(), mix.end()).size(), 3u);
    }
}

TEST_F(SpinRulesTest, EventSymbolsAreBoostedUntilTheBetsUseUpThePool) {
    SlotMachineTournamentCombinationsProvider provider(Machine());
    // The pool starts at 30, so a bet of 50 empties it and stops at 0 instead of -20. The first
    // spin still shows weight 20, because its weights are set before its bet is taken from the
    // pool; the second finds the pool empty and drops to 5.
    Machine().UpdateBet(50);
    provider.GetSpinResult();
    EXPECT_EQ(provider.Weights().WeightOf(Item::Event), 20);
    EXPECT_EQ(Get<DataSaver>().GetData("WinterTournamentEnergyAmount", -1), 0);
    provider.GetSpinResult();
    EXPECT_EQ(provider.Weights().WeightOf(Item::Event), 5);

    using Limits = std::numeric_limits<int>;
    // These all lie outside 0 to 30, so loading replaces them with a full pool, and a bet of 1
    // leaves 29. Had 31 been accepted, 30 would remain.
    for (const int stored : {-1, 31, Limits::min(), Limits::max()}) {
        Get<DataSaver>().PutData("WinterTournamentEnergyAmount", stored);
        RestartGame();
        Machine().UpdateBet(1);
        SlotMachineTournamentCombinationsProvider loaded(Machine());
        loaded.GetSpinResult();
        EXPECT_EQ(loaded.Weights().WeightOf(Item::Event), 20) << stored;
        EXPECT_EQ(Get<DataSaver>().GetData("WinterTournamentEnergyAmount", -1), 29) << stored;
    }
}

TEST_F(SpinRulesTest, TheTutorialPlaysItsScriptFromTheStartOnEveryLaunch) {
    using enum SlotMachineItem;
    SetTutorialCompleted(tutorial::SlotMachine, false);
    for (int launch = 0; launch < 2; ++launch) {
        RestartGame();
        Machine().UpdateBet(1);
        for (const Combination& scripted :
             {Combination{PiggyBank, PiggyBank, Attack}, Triple(PiggyBank), Triple(Coins),
              Triple(Attack), Combination{PiggyBank, Attack, Jackpot}, Triple(Jackpot),
              Combination{Coins, Coins, Jackpot}, Triple(Energy)}) {
            EXPECT_EQ(Machine().GetReward().combination, scripted);
        }
        // A ninth spin, past the end of the script. The fallback of -1 read next shows that no
        // spin of the tutorial has written the tournament's pool.
        Machine().GetReward();
        EXPECT_EQ(Get<DataSaver>().GetData("WinterTournamentEnergyAmount", -1), -1);
    }
}

TEST_F(SpinRulesTest, ARewardIsTheCombinationsMultiplierTimesTheBet) {
    using enum SlotMachineItem;
    // In a coefficient formula {0} is the result of the item's base formula, here 100. Two Coins
    // therefore give 100*3 and three give 100^2, while a lone one keeps 100. PiggyBank and Energy
    // have no coefficients.
    RestartWithConfig("slotMachineRewards", R"({"rewards": [
        {"item": "Coins", "formula": "100*{0}", "coefficientFormulas": {"2": "{0}*3", "3": "{0}^2"}},
        {"item": "PiggyBank", "formula": "7"}, {"item": "Energy", "formula": "10"}]})");
    // The second case adds 300 for the two Coins and 7 for the PiggyBank. Three PiggyBanks still
    // give 7, not 21, and Energy counts only as a triple. Key, Event and Rose have values although
    // the configuration above does not name them.
    const std::pair<Combination, int> cases[] = {{{Coins, Attack, Key}, 100},
                                                 {{Coins, Coins, PiggyBank}, 307},
                                                 {Triple(Coins), 10000},
                                                 {Triple(PiggyBank), 7},
                                                 {{Energy, Energy, Key}, 0},
                                                 {Triple(Energy), 10},
                                                 {Triple(Jackpot), 0},
                                                 {Triple(Attack), 0},
                                                 {Triple(Key), 3},
                                                 {Triple(Event), 3},
                                                 {Triple(Rose), 1}};
    for (const auto& [combination, multiplier] : cases) {
        EXPECT_EQ(Machine().GetMultiplier(combination), multiplier);
    }

    Machine().UpdateBet(50);
    for (int spin = 0; spin < 20; ++spin) {
        const auto reward = Machine().GetReward();
        EXPECT_EQ(reward.rewardValue, 50 * Machine().GetMultiplier(reward.combination));
    }
}

TEST_F(SpinRulesTest, ASpinIsAnnouncedThenPaidAndOnlyTheLastEnergyIsReported) {
    std::vector<BigInt> energySeen;
    // Records the energy at the moment of the event. Seeing 6 and 3, not 3 and 0, proves that the
    // bet is taken only after the announcement.
    Machine().StateUpdatedEvent.Subscribe(
        &Machine(), [&] { energySeen.push_back(Amount(CurrencyType::Energy)); });
    Machine().UpdateBet(3);
    SetAmount(CurrencyType::Energy, 6);
    EXPECT_TRUE(Machine().StartSpin());
    EXPECT_TRUE(Machine().StartSpin());
    // With 2 energy against a bet of 3 the spin is refused: no event is raised and the 2 stay in
    // the wallet.
    SetAmount(CurrencyType::Energy, 2);
    EXPECT_FALSE(Machine().StartSpin());

    EXPECT_THAT(energySeen, ElementsAre(6, 3));
    EXPECT_EQ(Amount(CurrencyType::Energy), 2);
    EXPECT_THAT(Reported("product_movement", "source"), ElementsAre("slotmachine"));
}

}
}
