/*
 * Checks the coaches' bonuses and levels on a manager configured by hand, and the number of keys
 * that opens the secret room. The fixture gives one coach with two levels, durations that are easy
 * to add up, and a list of what the activation event reported. Levels are also read through a
 * newly built CoachManager, which shows what was really saved.
 */
#include "secret_room/coaches/coaches_bonus_manager.h"
#include "secret_room/secret_room_locker.h"
#include "support/rules_test.h"

namespace quorral::secret_room {
namespace {

class CoachesTest : public RulesTest {
protected:
    CoachesTest() {
        bonuses.Initialize({.freeBonusDuration = Minutes(10),
                            .freeBonusRefreshDuration = Hours(8),
                            .bonusDuration = Hours(1),
                            .coaches = {analytic}},
                           {});
        bonuses.BonusActivatedEvent.Subscribe(&bonuses, [this](bool on) { heard.push_back(on); });
        RunStep();
    }

    TimeSpan BonusLeft() const { return bonuses.BonusExpirationDate() - DateTime::Now(); }

    const config::Coach analytic{3, CoachType::Analytic, "", {{0, 0, 5}, {100, 99, 20}}};
    // Initialised before the constructor's body runs, which configures it with the coach declared
    // above.
    CoachesBonusManager& bonuses = CreatePersistent<CoachesBonusManager>();
    std::vector<bool> heard;
};

TEST_F(CoachesTest, TheSameBonusIsExtendedAndAnotherReplacesIt) {
    bonuses.ActivateBonus(CoachType::Analytic, 1);
    host.clock.Pass(Minutes(10));
    bonuses.ActivateBonus(CoachType::Analytic, 1);
    // Of the first hour 50 minutes are left, and the second adds 60.
    EXPECT_EQ(BonusLeft(), Minutes(110));
    bonuses.ActivateBonus(CoachType::Nurse, 1);
    // Another type takes over with its own full hour and inherits nothing. The nurse needs no
    // entry among the configured coaches for this.
    EXPECT_EQ(BonusLeft(), Hours(1));
    EXPECT_TRUE(bonuses.IsBonusRunning(CoachType::Nurse));

    Pass(Hours(1));
    EXPECT_FALSE(bonuses.BonusActive());
    // Extending and replacing each report true again; false comes once, at the end.
    EXPECT_THAT(heard, testing::ElementsAre(true, true, true, false));
}

TEST_F(CoachesTest, TheFreeBonusWaitsForItsRefresh) {
    EXPECT_TRUE(bonuses.ActivateFreeBonus(CoachType::Coach));
    EXPECT_EQ(BonusLeft(), Minutes(10));
    // The wait of eight hours runs from the activation, not from the end of the bonus, and the
    // refused attempt an hour before its end does not prolong it.
    Pass(Hours(7));
    EXPECT_FALSE(bonuses.ActivateFreeBonus(CoachType::Coach));
    Pass(Hours(1));
    EXPECT_TRUE(bonuses.FreeBonusAvailable());
}

TEST_F(CoachesTest, ALevelIsSavedStopsAtTheLastAndIsReset) {
    CoachManager& coach = bonuses.GetCoach(0);
    const EventCounter rises(coach.LevelUpgradedEvent);
    coach.UpgradeLevel();
    // There are two levels, so this call changes nothing and raises no event.
    coach.UpgradeLevel();
    EXPECT_EQ(rises.count, 1);
    EXPECT_EQ(Get<DataSaver>().GetData("CoachManager_Analytic_3", 0), 2);
    EXPECT_EQ(coach.GetBonus(), 20);
    EXPECT_EQ(coach.GetLevel(3), nullptr);
    EXPECT_EQ(bonuses.GetCoachIndex(9), -1);

    bonuses.Reset();
    // A new manager reads its level from the save, so the reset must have reached it.
    EXPECT_EQ(CoachManager(analytic).Level(), 1);
}

TEST_F(CoachesTest, ASavedLevelBeyondTheConfigurationIsTheLast) {
    Get<DataSaver>().PutData("CoachManager_Analytic_3", 7);
    const CoachManager coach(analytic);
    EXPECT_EQ(coach.Level(), 2);
    EXPECT_EQ(coach.CurrentBonusValue(), 20);
}

TEST_F(CoachesTest, AChanceOfZeroStillWinsOneRollInAHundred) {
    int wins = 0;
    for (int roll = 0; roll < 10'000; ++roll) wins += bonuses.GetCoach(0).GetBonus() > 0;
    // One roll in a hundred gives 100 wins in 10,000, with a spread of about 10, so 40 leaves
    // ample room for chance.
    EXPECT_NEAR(wins, 100, 40);
}

TEST_F(CoachesTest, TheRoomOpensWithTheHundredthKey) {
    SetAmount(CurrencyType::Key, 99);
    EXPECT_FALSE(Get<SecretRoomLocker>().Unlocked());
    SetAmount(CurrencyType::Key, 100);
    EXPECT_TRUE(Get<SecretRoomLocker>().Unlocked());
}

}
}
