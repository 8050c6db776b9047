/*
 * Checks the tournament's ranking, the drift of its opponents and the pack sold near its end. Time
 * is the main input: Pass moves the clock under a running game, while RestartGame lets it go by
 * between two launches, which takes the catch-up path instead. Scores are random, so the tests
 * assert limits and multiples rather than exact tables.
 */
#include "core/shop/packs_manager.h"
#include "slot_machine/tournament/tournament_manager.h"
#include "support/rules_test.h"

namespace quorral::slot_machine::tournament {
namespace {

class TournamentRulesTest : public RulesTest {
protected:
    TournamentManager& Manager() { return Get<TournamentManager>(); }
    Pack& Offer() { return *Get<PacksManager>().GetPack(WinterTournamentPack::Id); }

    // Keyed by id because a player's place in the list changes with the points, so positions
    // cannot be compared across a drift.
    std::map<int, int> PointsById() {
        std::map<int, int> points;
        for (const auto& player : Manager().Players()) points[player.id] = player.points;
        return points;
    }
};

TEST_F(TournamentRulesTest, ThePlayerStartsLastAndStaysBelowEqualOpponents) {
    const auto players = Manager().Players();
    ASSERT_EQ(players.size(), 101u);
    EXPECT_EQ(Manager().CurrentPlayerPlace(), 100);
    for (const auto& player : players) {
        EXPECT_THAT(player.nickname, testing::MatchesRegex("[^0-9]*[0-9]{5}"));
        EXPECT_LT(player.points, 100);
    }

    // Places count from 0. Drawing level with the leader is not enough, and the single point added
    // next decides it.
    Manager().IncreaseCurrentPlayerPoints(players.front().points);
    EXPECT_GT(Manager().CurrentPlayerPlace(), 0);
    Manager().IncreaseCurrentPlayerPoints(1);
    EXPECT_EQ(Manager().CurrentPlayerPlace(), 0);
}

TEST_F(TournamentRulesTest, OpponentsGainEveryHalfHourAndCatchUpAtMostFifteenPeriods) {
    const EventCounter drifts(Manager().CurrentPlayerUpdatedEvent);
    Pass(Minutes(29));
    EXPECT_EQ(drifts.count, 0);
    Pass(Minutes(1));
    EXPECT_EQ(drifts.count, 1);

    const auto before = PointsById();
    // Ten hours hold 20 periods, but only 15 count. A gain is a multiple of 15, up to 9 for each
    // period: 4 a period gives 60, and 9 gives the limit of 135.
    RestartGame(Hours(10));
    int gainers = 0;
    for (const auto& [id, points] : PointsById()) {
        const int gain = points - before.at(id);
        EXPECT_TRUE(gain % 15 == 0 && gain <= 135) << gain;
        gainers += gain > 0;
    }
    EXPECT_TRUE(gainers >= 4 && gainers <= 49) << gainers;
    EXPECT_EQ(Manager().CurrentPlayer().points, 0);
    EXPECT_THAT(Reported("winter_tournament", "currentPlace"), testing::ElementsAre("100"));
}

TEST_F(TournamentRulesTest, PointsStopAtTheLargestNumberInsteadOfTurningNegative) {
    constexpr int Most = std::numeric_limits<int>::max();
    KillAndRestartWith<TournamentData>([](TournamentData& data) {
        for (const auto& player : data.players) player->points = Most - 1;
    });
    Pass(Minutes(30));
    Manager().IncreaseCurrentPlayerPoints(2);
    int gainers = 0;
    for (const auto& [id, points] : PointsById()) {
        EXPECT_GE(points, Most - 1) << id;
        gainers += points == Most;
    }
    // The player is at the limit in any case, so a count above 1 shows that an opponent was
    // stopped there too.
    EXPECT_GT(gainers, 1);
    EXPECT_EQ(Manager().CurrentPlayer().points, Most);
}

TEST_F(TournamentRulesTest, ThePackSurvivesTheTutorialIsOfferedNearTheEndAndClosesWithIt) {
    SetTutorialCompleted(tutorial::SlotMachine, false);
    RestartGame();
    RunStep();
    EXPECT_FALSE(Manager().Active());
    SetTutorialCompleted(tutorial::SlotMachine, true);

    // The time left is read before the restart, which then lands 72 hours before the end. The
    // offer is still shut there and open at 36 hours.
    RestartGame(Manager().TimeLeft() - Hours(72));
    EXPECT_TRUE(Manager().Active());
    EXPECT_FALSE(Offer().IsAvailable());
    RestartGame(Hours(36));
    EXPECT_TRUE(Offer().IsAvailable());

    Pass(Hours(36));
    EXPECT_FALSE(Manager().Active());
    EXPECT_TRUE(Offer().IsCompleted());
}

}
}
