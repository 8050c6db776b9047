/*
 * Plays raids and the tournament's windows on the slot screen, and checks that prizes are paid
 * once and points are right. A raid test forces a triple of Attack with Win, digs with DigRaid,
 * reads the amounts off the window and compares them with the wallet after accepting or
 * relaunching. The tournament tests add points directly and move the device's clock to reach a
 * countdown or the end. Balances are noted before the action, so the checks are about differences.
 */
#include <set>

#include "core/util/persistent_texture_loader.h"

#include "locations/chat/chat_manager.h"
#include "secret_room/coaches/coaches_bonus_manager.h"
#include "slot_machine/raid/raid_window.h"
#include "slot_machine/slot_screen_test.h"
#include "slot_machine/tournament/tournament_windows.h"

namespace quorral::slot_machine {
namespace {

using enum CurrencyType;

class RaidTest : public SlotScreenTest {
protected:
    /// The digits of a label of the raid's window.
    static int Number(std::string_view path) {
        const Node& label = *CanvasRoot().Find("RaidWindow")->Find(path);
        // Tags go first, since digits inside the markup would otherwise end up in the number.
        std::string text = StripTags(label.Require<Label>().Text());
        // Drops separators and signs too, so "18.000" reads as 18000. A label without a digit
        // makes stoi throw.
        std::erase_if(text, [](char letter) { return letter < '0' || letter > '9'; });
        return std::stoi(text);
    }
    /// The analytics events of the raid's coins since the last call.
    int TakeRaidIncomeEvents() {
        int count = 0;
        // The exchange empties the list, which is what makes the next call start counting afresh.
        for (const auto& event : std::exchange(game.Device().analytics.routed, {})) {
            const AnalyticsValues& values = event.parameters;
            // The size is tested first because the comparisons after it read the second and third
            // parameters.
            count += event.name == "product_movement" && values.size() > 2 &&
                     values[1].second == AnalyticsValue("money") &&
                     values[2].second == AnalyticsValue("raid");
        }
        return count;
    }
};

TEST_F(RaidTest, ThePoolIsSplitWholeAndEveryRivalHasAName) {
    // Half and a quarter are rounded down and the last share takes the remainder: 3500 + 1750 + 0
    // + 1751 = 7001, so no coin is lost on an odd pool.
    EXPECT_THAT(raid::SplitPrizePool(7001), testing::ElementsAre(3500, 1750, 0, 1751));
    // 15 percent of 18000 is 2700.
    EXPECT_EQ(raid::AddCoachBonus(18000, 15), 20700);
    for (const std::string& language : Localization::Languages()) {
        Localization::SetCurrentLanguage(language);
        // MaxUserId itself is not an id in use here, as the range ends before it.
        for (int n = raid::RaidWindow::MinUserId; n < raid::RaidWindow::MaxUserId; ++n) {
            EXPECT_TRUE(Localization::HasTerm(fmt::format("Raid/Names/{}", n))) << language << n;
        }
    }
}

TEST_F(RaidTest, PaysThePicksTimesTheBetOnceAndGivesPointsByItsOutcome) {
    game.SetCurrency(Energy, "100");
    // Raises the bet from 1 to 2, which is the factor in the expected sum below.
    game.Tap("machine/bet");
    Get<secret_room::CoachesBonusManager>().ActivateBonus(secret_room::CoachType::Coach,
                                                          TimeSpan::FromHours(1));
    std::set<bool> outcomes, bonuses;
    // Each set holds at most two values, so a total of 4 means that perfect and imperfect raids,
    // with and without a bonus, have all been seen. Forty raids are the limit for finding them.
    for (int raid = 0; raid < 40 && outcomes.size() + bonuses.size() < 4; ++raid) {
        const int coins = Amount(Money);
        const int points = Tournament().CurrentPlayer().points;
        Win(Item::Attack);
        // Win leaves the generator on the seed that drew the triple. A new seed for each raid
        // makes the raids differ, yet come out the same on every run.
        Random() = RandomGenerator(raid);
        DigRaid();
        const bool perfect = Number("sum") == Number("pool/amount");
        const int bonus = Number("bonus/text");
        // A sum of 9000 at a bonus of 15 would give 18000 and then 20700. With a bonus of 0 the
        // doubled sum stays as it is.
        const int expected = raid::AddCoachBonus(Number("sum") * 2, static_cast<float>(bonus));
        EXPECT_EQ(Number("result/amount"), expected);
        EXPECT_EQ(game.HasText("Perfect raid!"), perfect);

        // The extra taps must not pay the raid again.
        TapThrice("accept");
        FinishSpins();
        EXPECT_EQ(Amount(Money), coins + expected);
        // A perfect raid gives fewer points, 3 against 6.
        EXPECT_EQ(Tournament().CurrentPlayer().points, points + (perfect ? 3 : 6));
        outcomes.insert(perfect);
        bonuses.insert(bonus > 0);
    }
    EXPECT_EQ(outcomes.size() + bonuses.size(), 4u);
}

TEST_F(RaidTest, ADugRaidIsPaidOnceThoughTheGameQuitsOrIsKilledBeforeItsAccept) {
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed);
        const int coins = Amount(Money);
        const int points = Tournament().CurrentPlayer().points;
        Win(Item::Attack);
        DigRaid();
        // The labels are read now, because the relaunch takes the window away.
        const int result = Number("result/amount");
        const bool perfect = Number("sum") == Number("pool/amount");
        ASSERT_GT(result, 0);
        // Digging alone reports no income. The event belongs to the payment.
        EXPECT_EQ(TakeRaidIncomeEvents(), 0);
        if (killed) {
            KillJustAfterASave();
            // What the quit that stands for the kill reported, a real kill never would.
            (void)TakeRaidIncomeEvents();
        }
        // The first launch must find the raid paid and the second must not pay it again. The
        // single event after both confirms it.
        for (int launch = 0; launch < 2; ++launch) {
            Relaunch();
            EXPECT_EQ(Amount(Money), coins + result);
            EXPECT_EQ(Tournament().CurrentPlayer().points,
                      points + raid::TournamentPoints(perfect));
        }
        EXPECT_EQ(TakeRaidIncomeEvents(), 1);
    }
}

class TournamentScreensTest : public SlotScreenTest {
protected:
    // Moves the clock by exactly the time that is left, so the tournament ends without any
    // waiting.
    void EndTournament() { game.Device().clock.Pass(Tournament().TimeLeft()); }
};

TEST_F(TournamentScreensTest, TenPointsOpenTheLeaderboardAtThePlayersRow) {
    // One point short of ten, the button still leads to the entry window.
    Tournament().IncreaseCurrentPlayerPoints(9);
    Tap("slotPage/tournament");
    EXPECT_TRUE(game.HasWindow("TournamentEntryWindow"));
    Tap("play");

    // The totals become 10, 50 and 150, so the player's row is looked for at different scores. The
    // remainders 1, 5 and 2 pick girl3, girl7 and girl4, a new avatar each time.
    for (const int points : {1, 40, 100}) {
        Tournament().IncreaseCurrentPlayerPoints(points);
        Tap("slotPage/tournament");
        const std::string avatar = fmt::format("girl{}", points % 7 + 2);
        // Places count from zero and the names of the rows from one.
        Tap(fmt::format("row{}/edit", Tournament().CurrentPlayerPlace() + 1));
        Tap(avatar);
        Tap("save");
        EXPECT_EQ(Tournament().CurrentPlayer().avatar, avatar);
        EXPECT_THAT(game.Windows(), testing::ElementsAre("TournamentWindow"));
        Tap("close");
    }
}

TEST_F(TournamentScreensTest, EveryCountdownShowsTheDaysLeft) {
    // Half a second more than 6 days 23:59:58, and then as much more than 5:04:05.
    game.Device().clock.Pass(Tournament().TimeLeft() - TimeSpan::FromSeconds(604'798.5));
    // The spare half second absorbs this wait: 58.5 seconds become 58.4, which still shows as 58.
    game.Wait(0.1);
    EXPECT_TRUE(game.HasText("6d 23:59:58"));
    Tap("slotPage/tournament");
    // The last digit is left out, since the taps take time and the seconds may have moved on
    // within the fifties.
    EXPECT_TRUE(game.HasText("Ends in 6d 23:59:5"));
    Tap("play");
    Tournament().IncreaseCurrentPlayerPoints(10);
    Tap("slotPage/tournament");
    EXPECT_TRUE(game.HasText("Ends in 6d 23:59:5"));
    Tap("close");

    game.Device().clock.Pass(Tournament().TimeLeft() - TimeSpan::FromSeconds(18'245.5));
    game.Wait(0.1);
    // Under a day, the days are gone and this countdown does not pad its numbers with zeros.
    EXPECT_TRUE(game.HasText("5:4:5"));
}

TEST_F(TournamentScreensTest, TheEndTakesAwayTheButtonAndTheEntryWindow) {
    // The empty rewards leave even the winner without a prize. The relaunch below is what brings
    // the new config in.
    game.Device().assets.Put("config/Tournament.json", R"({"daysDuration": 7, "rewards": [],
        "defaultAvatar": "girl1", "avatars": ["girl1"], "defaultNicknameKey": "Player{0}"})");
    Relaunch();
    Tap("slotPage/tournament");
    // The entry window is open at this moment, and the end has to close it.
    EndTournament();
    game.Wait(1);
    EXPECT_THAT(game.Windows(), testing::IsEmpty());
    EXPECT_FALSE(game.HasTarget("slotPage/tournament"));

    game.OpenWindow("TournamentFinishedWindow");
    game.Wait(0.6);
    EXPECT_FALSE(game.HasTarget("collect")) << "no place has a prize";
    Tap("close");
    // Closing the window settles the tournament even though there was nothing to collect.
    EXPECT_TRUE(Tournament().RewardCollected());
}

TEST_F(TournamentScreensTest, TheWinnerIsPaidOncePhotosIncluded) {
    Tournament().IncreaseCurrentPlayerPoints(5000);
    EndTournament();
    // Noted after the end but before the relaunch, so that a prize paid too early would not go
    // unnoticed.
    const int coins = Amount(Money);
    const int energy = Amount(Energy);
    game.Relaunch();
    // The daily bonus comes up first, and the tournament's result follows once that is closed.
    ASSERT_TRUE(game.WaitUntil([&] { return game.HasWindow("DailyBonusWindow"); }));
    game.Wait(0.6);
    Tap("close", 1.5);
    ASSERT_THAT(game.Windows(), testing::ElementsAre("TournamentFinishedWindow"));
    TapThrice("collect");
    ASSERT_TRUE(game.WaitUntil([&] { return !game.HasWindow("TournamentFinishedWindow"); }));
    // The totals are read after one more launch, which shows that the prize was saved and not paid
    // a second time.
    Relaunch();

    EXPECT_TRUE(Tournament().RewardCollected());
    EXPECT_EQ(Amount(Money), coins + 300000);
    EXPECT_EQ(Amount(Energy), energy + 100);
    EXPECT_EQ(Get<locations::photo_chat::ChatManager>().GetMessages().size(), 3u);
    EXPECT_TRUE(PersistentTextureLoader::GetTexture("tournament_3"));
}

}
}
