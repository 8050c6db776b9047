/*
 * Checks the frozen girls rules through their managers: points, the weighted board draw, prizes
 * and the daily dice. Rolls are passed in as numbers where the result must be exact, and time and
 * network state are set by hand. Points and board are linked, because the girls' total decides
 * whether hairdryer tiles can still be drawn.
 */
#include <set>

#include "events/frozen_girls/board_manager.h"
#include "events/frozen_girls/dice_manager.h"
#include "events/frozen_girls/frozen_girls_manager.h"
#include "support/rules_test.h"

namespace quorral::events::frozen_girls {
namespace {

using enum FrozenGirlsEventCurrencyType;
using FrozenGirlsRulesTest = RulesTest;

TEST(FrozenGirlsManagerTest, AGirlMissingFromTheSaveGetsHerRecord) {
    // Both girls are configured but the save knows only girl 2. Girl 1 gets a record when points
    // arrive, while 7 is not configured, so her points are dropped and she has none.
    FrozenGirlsManager manager({9, {{1, 200, {}}, {2, 200, {}}}}, {{.id = 2, .pointsAmount = 40}});
    manager.AddPoints(1, 3);
    manager.AddPoints(7, 3);
    EXPECT_EQ(manager.GetGirlProgress(1)->pointsAmount, 3);
    EXPECT_EQ(manager.GetGirlProgress(2)->pointsAmount, 40);
    EXPECT_EQ(manager.GetGirlProgress(7), nullptr);
}

TEST_F(FrozenGirlsRulesTest, TheStepFollowsTheWeightsOfTheTilesAhead) {
    const BoardManager board;
    struct Case {
        int tile, roll, step;
    };
    // Rolls on both sides of the borders between steps. From tile 0, rolls 0 to 15 give one step
    // and 16 to 65 give two, so those steps weigh 16 and 50. From tile 24 a step of 3 or more runs
    // past the last tile and counts on from the first.
    const Case cases[] = {{0, 0, 1},  {0, 15, 1}, {0, 16, 2}, {0, 65, 2},  {0, 66, 3},  {0, 70, 3},
                          {0, 72, 4}, {0, 73, 5}, {0, 99, 5}, {24, 57, 3}, {24, 58, 4}, {8, 79, 6}};
    for (const auto& [tile, roll, step] : cases) {
        EXPECT_EQ(board.StepForRoll(tile, roll), step) << "tile " << tile << ", roll " << roll;
    }

    std::set<int> beyondTheWeights;
    // The weights ahead of tile 8 end at roll 79, so 80 matches none and a step from 1 to 5 is
    // drawn at random. With 200 draws a missing value is practically impossible.
    for (int draw = 0; draw < 200; ++draw) beyondTheWeights.insert(board.StepForRoll(8, 80));
    EXPECT_THAT(beyondTheWeights, testing::ElementsAre(1, 2, 3, 4, 5));
}

TEST_F(FrozenGirlsRulesTest, HairdryerTilesLeaveTheDrawAtFourHundredPoints) {
    // The points of both girls count together: 250 + 149 = 399 is still below the limit, and one
    // more reaches it.
    Get<FrozenGirlsManager>().AddPoints(1, 250);
    Get<FrozenGirlsManager>().AddPoints(2, 149);
    BoardManager board;
    EXPECT_EQ(board.GetReward(4)->weight, 2);
    Get<FrozenGirlsManager>().AddPoints(2, 1);
    // The new weight is read after a step has been drawn, so the test does not promise that it
    // changes with the points themselves.
    board.GetTileStep(0);
    EXPECT_EQ(board.GetReward(4)->weight, 0);
}

TEST_F(FrozenGirlsRulesTest, EachTilePaysIntoItsOwnWallet) {
    const BoardManager board;
    // The tiles are chosen to cover every kind of prize. Three of the seven calls pay nothing,
    // among them -1 and 27, which lie outside the board.
    for (const int tile : {0, 1, 13, 9, 17, -1, 27}) board.ApplyReward(tile);
    EXPECT_EQ(Amount(CurrencyType::Money), 415000);
    EXPECT_EQ(Amount(CurrencyType::Energy), 35);
    EXPECT_EQ(Get<FrozenGirlsEventWallet>().GetCurrency(Hairdryer), 38);
    EXPECT_EQ(Get<FrozenGirlsEventWallet>().GetCurrency(Dice), 13);
    EXPECT_THAT(Reported("product_movement", "product_name"),
                testing::ElementsAre("hairdryer", "money", "energy", "dice"));
}

TEST_F(FrozenGirlsRulesTest, DiceComeBackAfterMidnightOnlyWithAnHonestDate) {
    auto& dice = Get<DiceManager>();
    Get<FrozenGirlsEventWallet>().SetCurrency(Dice, 0);
    Get<FrozenGirlsEventWallet>().IncreaseCurrency(Dice, 3);
    // Still before midnight, so nothing is added yet.
    Pass(Hours(10));
    EXPECT_EQ(dice.CurrentDices(), 3);

    SetNetwork(platform::NetworkState::Off);
    // Midnight passes in this hour, but neither a missing network date nor one that disagrees with
    // the device may bring dice.
    Pass(Hours(1));
    SetNetwork(platform::NetworkState::Skew);
    EXPECT_EQ(dice.CurrentDices(), 3);

    SetNetwork(platform::NetworkState::On);
    Pass(Hours(48));
    // Ten dice are added to the 3 held, once and not for each day away.
    EXPECT_EQ(dice.CurrentDices(), 13);
}

}
}
