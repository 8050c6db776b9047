/*
 * Checks the betting rules without a screen: odds and rewards, the points of a match, busy girls,
 * the renewal of the list, the dropping of old matches and the unlocking. Open builds a manager on
 * small fixed rules, so the expected numbers can be worked out by hand, and passing time ends
 * matches and renews the list.
 */
#include "bets/bets_manager.h"

#include <set>

#include "bets/bet_availability_controller.h"
#include "support/rules_test.h"

namespace quorral::bets {
namespace {

using locations::LocationController;

class BetsModelTest : public RulesTest {
protected:
    /// Two matches with fixed odds: 2.0 for 100 coins, and 1.5 for 200.
    BetsManager& Open(BetsManager::Bets saved = {}) {
        config::Bets rules;
        rules.startTime = Hours(6);
        rules.matchTime = Hours(3);
        rules.refreshPrice = 50;
        rules.bets = {{BetType::Normal, 2, 2, 0, "", 100}, {BetType::Normal, 1.5, 1.5, 0, "", 200}};
        const std::vector<config::Team> teams{{1, "", ""}, {2, "", ""}, {3, "", ""}, {4, "", ""}};

        auto& bets = CreatePersistent<BetsManager>();
        // Girl 1 is free and girl 2 costs 30, so match 1 with both costs 200 + 0 + 30 = 230.
        bets.Initialize(std::move(saved), rules, {{{1, 1, "", "", 0}, {2, 1, "", "", 30}}},
                        {teams, teams});
        return bets;
    }
};

TEST_F(BetsModelTest, RewardsAreComputedInSinglePrecision) {
    const auto& bets = Open();
    auto& locations = Get<LocationController>();
    locations.SwitchLocation(2);
    EXPECT_EQ(bets.GetRewardAmount(1, 0, std::vector<int>{}), 22500);
    locations.SwitchLocation(4);
    // Girl 1 lifts the odds from 2 to 2.07. Exact arithmetic would give 2.07 x 100 x 300 = 62100;
    // single precision falls just below and is cut to 62099.
    EXPECT_EQ(bets.GetRewardAmount(0, 1, std::vector{1}), 62099);

    locations.CompleteStep(1, 1, 0);
    EXPECT_FLOAT_EQ(bets.GetCoefficient(2, std::vector{2, 99}), 2.28f);
    EXPECT_EQ(bets.GetBetPrice(1, {2, 1}), 230);
}

TEST_F(BetsModelTest, APlacedMatchKeepsItsGirlsBusyUntilItEnds) {
    auto& bets = Open();
    // Kept as shared pointers, because placing removes a match from the list; the second bet has
    // index 0 again.
    const auto won = bets.GetAvailableBets()[0], lost = bets.GetAvailableBets()[1];
    bets.PlaceBet(0, won->teamWinnerIndex, {1});
    bets.PlaceBet(0, 1 - lost->teamWinnerIndex, {});
    EXPECT_TRUE(bets.GetAvailableBets().empty());
    EXPECT_EQ(won->rewardAmount, 15524);
    EXPECT_FLOAT_EQ(won->firstTeamCoefficient + won->secondTeamCoefficient, 4.07f);
    EXPECT_TRUE(bets.CheckGirlActive(1));

    const EventCounter updates(bets.SelectedBetsUpdatedEvent);
    Pass(Hours(3));
    // Both matches end at once, but listeners hear one update. The win waits to be collected,
    // while the loss has nothing to pay and is marked as collected by itself.
    EXPECT_EQ(updates.count, 1);
    EXPECT_EQ(won->status, Status::Finished);
    EXPECT_FALSE(won->collected);
    EXPECT_TRUE(lost->collected);
    EXPECT_FALSE(bets.CheckGirlActive(1));
}

TEST_F(BetsModelTest, TheWinnerAlwaysHasMorePoints) {
    for (int match = 0; match < 300; ++match) {
        auto& bets = Open();
        bets.PlaceBet(0, 0, {});
        const auto& bet = *bets.GetSelectedBets().front();
        const int lead = bet.firstTeamPoints - bet.secondTeamPoints;
        ASSERT_GT(bet.teamWinnerIndex == 0 ? lead : -lead, 0);
    }
}

TEST_F(BetsModelTest, TheListIsRenewedOnceAfterAnAbsenceAndTheRedrawIsFreeAgain) {
    auto& bets = Open();
    // Renewals come at 06:00, so the next is 30 hours after today's midnight.
    EXPECT_EQ(bets.RefreshDate(), DateTime::Today() + Hours(30));
    std::set<int> teams;
    for (const auto& bet : bets.GetAvailableBets()) {
        teams.insert({bet->firstTeam.id, bet->secondTeam.id});
    }
    EXPECT_EQ(teams.size(), 4u);

    bets.PlaceBet(0, 0, {});
    bets.RefreshPrice();
    bets.RefreshPrice();
    bets.RefreshBets();
    EXPECT_EQ(bets.GetRefreshPrice(), 100);
    ASSERT_EQ(bets.GetAvailableBets().size(), 1u);
    // A redraw does not offer the match already placed again.
    EXPECT_EQ(bets.GetAvailableBets()[0]->id, 1);

    std::vector<int> pricesHeard;
    bets.AvailableBetsUpdatedEvent.Subscribe(
        &bets, [&] { pricesHeard.push_back(bets.GetRefreshPrice()); });
    Pass(Hours(3 * 24 + 12));
    // Three and a half days span several renewals, yet one event is heard. The price is read
    // inside the handler, so it must be reset before the event is raised.
    EXPECT_THAT(pricesHeard, testing::ElementsAre(0));
    EXPECT_EQ(bets.RefreshDate(), DateTime::Today() + Hours(30));
    EXPECT_EQ(bets.GetAvailableBets().size(), 2u);
    EXPECT_EQ(bets.GetSelectedBets().size(), 1u);
}

TEST_F(BetsModelTest, OldMatchesAreDroppedAtStartUnlessAWinIsOwed) {
    BetsManager::Bets saved;
    for (const auto& [days, collected] : {std::pair{2.9, true}, {3.0, true}, {40.0, false}}) {
        auto& bet = *saved.selectedBets.emplace_back(std::make_shared<BetsManager::BetData>());
        bet.endDate = DateTime::Now().AddDays(-days);
        bet.collected = collected;
    }
    // Saved and loaded lists share the bet objects, so comparing pointers shows which survived:
    // 2.9 days is young enough, 3.0 is not, and an uncollected win stays even after 40.
    EXPECT_THAT(Open(saved).GetSelectedBets(),
                testing::ElementsAre(saved.selectedBets[0], saved.selectedBets[2]));
}

TEST_F(BetsModelTest, TheFourthStepUnlocksTheBetsOnce) {
    BetAvailabilityController controller;
    const EventCounter unlocks(controller.BetsAvailableEvent);
    for (int step = 0; step < 5; ++step) {
        // Checked before this round's step, so at step 4 four are complete; the fifth must not
        // raise the event again.
        EXPECT_EQ(controller.Active(), step >= 4);
        Get<LocationController>().CompleteStep(step % 3, step / 3);
    }
    EXPECT_EQ(unlocks.count, 1);
    EXPECT_EQ(GetStoredSettings().GetInt("BetsAvailable"), 1);
}

}
}
