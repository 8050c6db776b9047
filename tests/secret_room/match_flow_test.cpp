/*
 * Plays the card matches of the secret room by touch and follows the money: the price of a game,
 * the winnings shown on the panel, and their payment into the wallet. SetUp enters a first, free
 * game, so the wallet still holds the full purse when a test begins. Pick and Play rig the roll
 * that decides a round, while Replay chooses by the cards that lie open after a continue. Winnings
 * stay on the panel until the match is left, retried or cut off, and the tests check that they are
 * then paid once.
 */
#include "engine/scene/scenes.h"
#include "secret_room/rps/rps_cards.h"
#include "secret_room_test.h"

namespace quorral::secret_room::rps {
namespace {

constexpr int GamePrice = 24'000;
constexpr int Win = 99;
constexpr int Loss = 0;

class MatchTest : public SecretRoomTest {
protected:
    void SetUp() override {
        SecretRoomTest::SetUp();
        EnterRoom();
        Tap("sides/play", 1);
        Tap("opponent1/select", 1.5);
    }

    static std::string ChoiceAt(const std::string& path) {
        const std::string sprite = CanvasRoot().Find(path)->Require<Image>().GetSprite().Name();
        // Keeps what follows the last slash; without one, rfind gives npos, which wraps to 0 here
        // and keeps the whole name.
        return sprite.substr(sprite.rfind('/') + 1);
    }
    /// Returns at once, with the reveal still to come.
    void Pick(int roll) {
        ASSERT_TRUE(Reaches("card1/face"));
        // Rigged only when the card can be tapped, so that the pick takes this roll. The second
        // tap must not count as another pick.
        RigRoll(roll);
        TapTwice("card1/face");
    }
    void Play(int roll) {
        Pick(roll);
        game.Wait(5);
    }
    /// After a continue: the card with her own choice loses, and the other one left wins.
    void Replay(bool win) {
        for (const std::string card : {"card1", "card2", "card3"}) {
            const bool same = ChoiceAt(card + "/choice") == ChoiceAt("herChoice");
            // To win, a card that differs from hers is wanted, and to lose, one that equals it.
            // The card already played is no longer a target and is passed over.
            if (same != win && game.HasTarget(card + "/face")) return Tap(card + "/face", 0.1);
        }
        FAIL() << "No such card";
    }
    static int CoinsOnPanel() {
        std::string text = CanvasRoot().Find("totalMoney/amount")->Require<Label>().Text();
        // The panel groups thousands with dots, and stoi would stop at the first one, reading
        // 27.000 as 27.
        std::erase(text, '.');
        return std::stoi(text);
    }
};

TEST(RpsRulesTest, EachChoiceBeatsExactlyOneOther) {
    using enum ChoiceType;
    for (const auto& [player, beaten] :
         {std::pair{Rock, Scissors}, {Paper, Rock}, {Scissors, Paper}}) {
        for (const ChoiceType other : {Rock, Paper, Scissors}) {
            EXPECT_EQ(Beats(player, other), other == beaten);
        }
    }
}

TEST_F(MatchTest, AWonMatchIsPaidOnceAndItsRetryStartsAfresh) {
    for (int level = 0; level < 5; ++level) Play(Win);
    EXPECT_TRUE(game.HasText("Victory!"));
    const int won = CoinsOnPanel();
    EXPECT_GE(won, 27'000);
    // The game was free and the winnings are still on the panel, so the wallet has not moved.
    EXPECT_EQ(Money(), Purse);

    // The coins just won pay for the next game.
    Set(CurrencyType::Money, 0);
    TapTwice("tryAgain");
    game.Wait(2);
    // The winnings go in and one price comes out, although the button was tapped twice.
    EXPECT_EQ(Money(), won - GamePrice);
    EXPECT_EQ(Amount(CurrencyType::Snacks), 1);
    EXPECT_EQ(CoinsOnPanel(), 0);
    EXPECT_TRUE(game.HasText("Pick a card") && !game.HasText("Victory!"));

    Play(Win);
    const int wonAgain = CoinsOnPanel();
    TapTwice("exit");
    TapTwice("collect");
    game.Wait(1);
    EXPECT_FALSE(game.HasWindow("RPSWindow"));
    EXPECT_EQ(Money(), won - GamePrice + wonAgain);
    // The second match was left after one round and brings no further snack.
    EXPECT_EQ(Amount(CurrencyType::Snacks), 1);
}

TEST_F(MatchTest, OneLossCanBeContinuedAndTheSecondTakesEverything) {
    Play(Win);
    Play(Loss);
    // One coin short of the price of 10,000, so the continue is refused.
    Set(CurrencyType::Money, 9'999);
    Tap("continue");
    DismissShortage();
    Set(CurrencyType::Money, Purse);
    TapTwice("continue");
    game.Wait(1);
    EXPECT_EQ(Money(), Purse - 10'000);
    Replay(true);
    game.Wait(4);

    Pick(Loss);
    Tap("exit", 3);
    EXPECT_TRUE(game.HasText("Game over"));
    game.Wait(2);
    EXPECT_FALSE(game.HasWindow("RPSWindow"));
    // A relaunch pays what is still owed, and after a lost match that must be nothing.
    Relaunch();
    EXPECT_EQ(Money(), Purse - 10'000);
}

TEST_F(MatchTest, ARetryAfterLeavingALostRoundHasItsOwnContinue) {
    Play(Loss);
    Tap("continue", 1);
    Replay(true);
    Tap("exit");
    Tap("tryAgain", 2);
    Play(Win);
    Play(Loss);
    // The continue of this match is left unused, and the next one must still offer its own.
    Tap("leave");
    Tap("tryAgain", 2);
    EXPECT_FALSE(game.HasText("Round lost"));
    Play(Loss);
    Tap("continue", 1);
    Replay(false);
    EXPECT_TRUE(game.WaitUntil([&] { return game.HasText("Game over"); }, 5));
}

TEST_F(MatchTest, LeavingAtAnyMomentOfARevealKeepsItsRewardOnce) {
    for (const double delay : {0.1, 1.8, 2.6, 3.2, 3.8, 4.2}) {
        Pick(Win);
        game.Wait(delay);
        Tap("exit");
        Set(CurrencyType::Money, GamePrice);
        Tap("tryAgain", 2);
        // The wallet held exactly the price, so what is left is the reward of one round. Paid
        // twice, it would be at least 4,000. The retry also opens the match for the next delay.
        EXPECT_THAT(Money(), testing::AllOf(testing::Ge(2000), testing::Lt(3000))) << delay;
        EXPECT_EQ(CoinsOnPanel(), 0) << delay;
    }
}

TEST_F(MatchTest, WinningsArePaidOnceWhenARetryIsTooDearOrTheGameQuits) {
    Play(Win);
    const int won = CoinsOnPanel();
    Set(CurrencyType::Money, 0);
    Tap("exit");
    // The wallet is empty and one round's winnings do not cover the price, so the retry fails and
    // they must remain to be collected.
    Tap("tryAgain");
    DismissShortage();
    Tap("collect", 1);
    EXPECT_EQ(Money(), won);

    Set(CurrencyType::Money, GamePrice);
    Tap("sides/play", 1);
    Tap("opponent1/select", 1.5);
    // The price took the whole wallet, and the relaunch comes before the reveal is over, so the
    // money found afterwards is this round's reward.
    Pick(Win);
    Relaunch();
    EXPECT_THAT(Money(), testing::AllOf(testing::Ge(2000), testing::Lt(3000)));
}

TEST_F(MatchTest, AMatchThatWasKilledPaysOnceAtTheNextLaunch) {
    Play(Win);
    const int won = CoinsOnPanel();
    game.Wait(1);
    KillJustAfterASave();
    // The second launch shows that the payment was struck off when it was made.
    for (int launch = 0; launch < 2; ++launch) {
        Relaunch();
        EXPECT_EQ(Money(), Purse + won);
    }
}

TEST_F(MatchTest, TheFreeGameComesBackAfterItsWaitAndCoachesUnlockOpponents) {
    // With nothing won the window closes at once, but the free game is used up.
    Tap("exit", 1);
    EXPECT_FALSE(game.HasWindow("RPSWindow"));
    RaiseTo(1, 3);
    Tap("sides/play", 1);
    EXPECT_TRUE(game.HasText("Next free game in 03:59"));
    EXPECT_FALSE(game.HasTarget("opponent3/select"));
    TapTwice("opponent2/select");
    game.Wait(1.5);
    // A game against this opponent costs 20,000, charged once for the two taps.
    EXPECT_EQ(Money(), Purse - 20'000);

    Relaunch(TimeSpan::FromHours(4));
    EnterRoom();
    Tap("sides/play", 1);
    Tap("opponent2/select", 1.5);
    EXPECT_TRUE(game.HasText("Roxy"));
    // Four hours later the game is free again, so the wallet stays as it was.
    EXPECT_EQ(Money(), Purse - 20'000);
}

}
}
