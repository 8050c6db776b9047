/*
 * Checks how long an offered pack stays available: the starter pack until it is completed, the
 * tournament pack until its deadline, after which it can be offered anew.
 */
#include "core/shop/pack.h"
#include "support/engine_test.h"

namespace quorral {
namespace {

using OfferPacksTest = EngineTest;

TEST_F(OfferPacksTest, TheStarterPackStaysUntilItIsTaken) {
    StarterPack pack;
    EXPECT_FALSE(pack.IsAvailable());
    pack.SetAvailable(true);
    pack.SetAvailable(false);
    EXPECT_TRUE(pack.IsAvailable());
    pack.SetCompleted(true);
    pack.SetAvailable(true);
    EXPECT_FALSE(pack.IsAvailable());
}

TEST_F(OfferPacksTest, TheTournamentPackEndsAtTheSecondMidnightAndCanBeOfferedAgain) {
    host.clock.Reset({2027, 3, 5, 15});
    WinterTournamentPack pack;
    pack.SetAvailable(true);
    // From 15:00 it is 9 hours to the first midnight and 24 more to the second.
    EXPECT_EQ(pack.TimeLeft(), TimeSpan::FromHours(33));

    host.clock.Pass(TimeSpan::FromHours(33));
    EXPECT_FALSE(pack.IsAvailable());
    pack.SetAvailable(true);
    EXPECT_TRUE(pack.IsAvailable());
}

}
}
