/*
 * Checks that the nurse's bonus gives back the energy bet on a spin two seconds after it, also
 * when the game ends in between. Spins start straight on the slot machine and the tests then read
 * the energy as time passes. The config makes both coaches' bonuses certain, so each expected
 * amount is exact.
 */
#include "engine/scene/template.h"
#include "secret_room/coaches/coaches_bonus_manager.h"
#include "slot_machine/spin/slot_machine.h"
#include "support/game_test.h"

namespace quorral::slot_machine {
namespace {

using secret_room::CoachType;

/// Without the reels, so that no prize changes the energy.
class NurseBonusTest : public GameTest {
protected:
    NurseBonusTest() {
        // The config has to be in place before StartGame. A probability of 100 leaves nothing to
        // chance.
        SetConfig("CoachesRoom", R"({"bonusDuration": "01:00:00", "coaches": [
            {"id": 1, "type": "Nurse", "levels": [{"probability": 100, "bonus": 1}]},
            {"id": 2, "type": "Coach", "levels": [{"probability": 100, "bonus": 50}]}]})");
        StartGame();
        SetAmount(CurrencyType::Energy, 100);
        Instantiate("Slot/CoachBonus", *Scenes().Find("MainTest"));
    }

    static void Activate(CoachType type) {
        Get<secret_room::CoachesBonusManager>().ActivateBonus(type, 1);
    }
    static void Spin(int bet) {
        Get<SlotMachine>().UpdateBet(bet);
        Get<SlotMachine>().StartSpin();
    }
    int EnergyAfter(double seconds) {
        Run(seconds);
        return Amount(CurrencyType::Energy).ToInt();
    }
};

TEST_F(NurseBonusTest, EachRefundIsTheBetOfItsOwnSpinTwoSecondsLater) {
    Activate(CoachType::Nurse);
    // 100 - 5 = 95, then 94 after the bet of 1. The 5 returns at 2 seconds, giving 99, and the 1
    // at 3 seconds, giving 100.
    Spin(5);
    EXPECT_EQ(EnergyAfter(1), 95);
    Spin(1);
    EXPECT_EQ(EnergyAfter(0.9), 94);
    EXPECT_EQ(EnergyAfter(0.2), 99);
    EXPECT_EQ(EnergyAfter(1), 100);
    EXPECT_EQ(EnergyAfter(3), 100);

    // The refund still owed must arrive after a restart, here without the CoachBonus prefab being
    // instantiated again.
    Spin(3);
    RestartGame();
    EXPECT_EQ(EnergyAfter(3), 100);

    Instantiate("Slot/CoachBonus", *Scenes().Find("MainTest"));
    Spin(4);
    EXPECT_EQ(EnergyAfter(1), 96);
    KillAndRestart();
    EXPECT_EQ(EnergyAfter(3), 100);
}

TEST_F(NurseBonusTest, OnlyASpinDuringHerBonusIsRefunded) {
    Activate(CoachType::Coach);
    Spin(5);
    Activate(CoachType::Nurse);
    Get<QuorralWallet>().IncreaseCurrency(CurrencyType::Energy, 1);
    // 100 - 5 + 1: the spin began before her bonus, so its 5 stays spent.
    EXPECT_EQ(EnergyAfter(3), 96);

    Spin(2);
    Advance(TimeSpan::FromHours(1));
    Spin(10);
    // 96 - 2 - 10 + 2: the bet of 2 comes back although the bonus has run out by then, and the 10
    // does not.
    EXPECT_EQ(EnergyAfter(3), 86);
}

}
}
