/*
 * Plays the frozen girls event by touch: warming girls with hairdryers until photos arrive in a
 * chat, and rolling a die over a board of prizes. The common thread is interruption: windows are
 * closed, and the game is relaunched or killed, while a photo flies or a pin moves, and the photo
 * or prize must still arrive exactly once. Tests prepare points, dice and the pin through the
 * managers and the saved data, then open the window so that it picks that state up. The last two
 * tests compare the board on screen with the stored pin and the prize table.
 */
#include "core/numbers/value_formatter.h"
#include "events/event_flow_test.h"
#include "events/frozen_girls/board_game_view.h"
#include "events/frozen_girls/frozen_location_view.h"

namespace quorral::events::frozen_girls {
namespace {

using locations::photo_chat::ChatManager;
using locations::photo_chat::Message;
using testing::ElementsAre;
using testing::Field;

class FrozenGirlsFlowTest : public EventFlowTest {
protected:
    void SetUp() override {
        EventFlowTest::SetUp();
        Get<locations::LocationController>().SwitchLocation(2);
    }

    void Open() {
        Tap("roomTab");
        game.Wait(0.5);
        Tap("frozenGirls");
        AwaitWindow("FrozenGirlsWindow");
    }
    void Close() {
        Tap("FrozenGirlsWindow/close");
        game.Wait(0.5);
    }
    void OpenBoard() {
        Open();
        Tap("boardTab");
        AwaitTarget("die");
    }
    // The event's photos arrive in chat 101, and the tests read them there to see what was
    // delivered.
    static std::vector<Message> Photos() { return Get<ChatManager>().GetMessagesFromChat(101); }
    // Reads the saved pin and not the one on screen, so it is also valid while the pin still
    // moves. Without a saved value it is 0.
    static int Pin() { return Get<DataSaver>().GetData(Board::FrozenGirlsBoardPinPosition, 0); }
};

TEST_F(FrozenGirlsFlowTest, HoldingWarmsUntilTheHairdryersRunOutAndThePhotoOpensFromAlbumAndChat) {
    Open();
    // No photo has come yet, so the album answers with its empty window.
    Tap("album");
    AwaitWindow("FrozenGirlsEmptyAlbumWindow");
    Tap("ok");
    Tap("girl1/next");
    game.Wait(0.5);

    // Long enough to earn the first photo but too short for it to land, so the chat must still be
    // empty.
    game.Hold("warm", 1.4);
    EXPECT_THAT(Photos(), testing::IsEmpty()) << "It is still in flight";
    // Held until the hairdryers run out. The 35 points they give bring three photos.
    game.Hold("warm", 5);
    EXPECT_EQ(Amount("Hairdryer"), 0);
    EXPECT_EQ(Get<FrozenGirlsManager>().GetGirlProgress(2)->pointsAmount, 35);
    ASSERT_THAT(Photos(), testing::SizeIs(3));
    // The id joins the girl and her photo: 1021 is the first photo of girl 2, and 1011 below is
    // the first of girl 1.
    EXPECT_EQ(Photos()[0].id, 1021);
    EXPECT_TRUE(game.Device().data.Exists("frozen2_1"));

    Tap("album");
    AwaitWindow("ChatPhotoViewWindow");
    EXPECT_TRUE(Photos().at(0).read);

    // After a restart the same photo must open from the chat as well.
    Relaunch();
    Tap("chatTab");
    game.Wait(1);
    Tap("chat101/avatar");
    game.Wait(1);
    Tap("message/photo");
    AwaitWindow("ChatPhotoViewWindow");
}

TEST_F(FrozenGirlsFlowTest, APhotoArrivesOnceWhateverInterruptsItsFlight) {
    // Eight points leave each girl a single warming short of her photo.
    Get<FrozenGirlsManager>().AddPoints(1, 8);
    Get<FrozenGirlsManager>().AddPoints(2, 8);
    Open();
    Tap("warm");
    // Turning to the other girl interrupts the first flight, and closing the window interrupts the
    // second.
    Tap("girl1/next");
    Tap("warm");
    Close();
    EXPECT_THAT(Photos(), ElementsAre(Field(&Message::id, 1011), Field(&Message::id, 1021)));

    // As a save holds it when the game was killed during a flight.
    Get<FrozenGirlsManager>().AddPoints(1, 9);
    // These points came with no flight on screen, so opening the window has to deliver the photo.
    // Three messages in total prove that the first two were not sent again.
    Open();
    game.Wait(4);
    EXPECT_THAT(Get<ChatManager>().GetMessages(), testing::SizeIs(3));
}

TEST_F(FrozenGirlsFlowTest, ARollPaysItsTileOnceHoweverItEnds) {
    // Ways to end a roll: wait for the pin and close, close at once, relaunch at once, or be
    // killed at two different moments.
    const std::function<void()> endings[] = {
        [&] {
            AwaitTarget("die");
            Close();
        },
        [&] { Close(); },
        [&] { Relaunch(); },
        // While the pin moves, and while the tile's pop-up shows.
        [&] {
            KillJustAfterASave();
            // The first launch may settle the prize from the save; the second shows that it is not
            // paid again.
            Relaunch();
            Relaunch();
        },
        [&] {
            game.Wait(4);
            KillJustAfterASave();
            Relaunch();
            Relaunch();
        },
    };
    const std::map<RewardType, std::string> currencies{{RewardType::Coins, "Money"},
                                                       {RewardType::Energy, "Energy"},
                                                       {RewardType::Hairdryers, "Hairdryer"},
                                                       {RewardType::Dice, "Dice"}};
    // Above its cap, so that it does not regenerate meanwhile.
    game.SetCurrency(CurrencyType::Energy, "1000");
    for (const auto& end : endings) {
        // A tile may carry no prize, so the roll is repeated until one pays. Every attempt resets
        // the dice and the pin and measures the wallets anew.
        for (bool won = false; !won;) {
            Get<FrozenGirlsEventWallet>().SetCurrency(FrozenGirlsEventCurrencyType::Dice, 5);
            Get<DataSaver>().PutData(Board::FrozenGirlsBoardPinPosition, 8);
            OpenBoard();
            std::map<std::string, BigInt> expected;
            for (const auto& [type, name] : currencies) expected[name] = Amount(name);
            game.Tap("die");
            // The die is out of reach while a roll runs, so a second tap cannot spend another one.
            EXPECT_FALSE(game.HasTarget("die"));

            // The new position is saved as soon as the die is tapped, so the prize is known before
            // the pin arrives.
            const TileWeight tile = *BoardManager().GetReward(Pin());
            won = tile.item != RewardType::None;
            // The roll costs a die even when the prize is dice, so both changes go into the same
            // entry: with a prize of 3 it would expect 2 more.
            expected["Dice"] -= 1;
            if (won) expected[currencies.at(tile.item)] += tile.amount;
            // The ending under test is used up on a paying tile; an empty one just closes the
            // window.
            won ? end() : Close();
            for (const auto& [name, amount] : expected) EXPECT_EQ(Amount(name), amount) << name;
        }
    }
}

TEST_F(FrozenGirlsFlowTest, TheDiceRunOutAndComeBackOnlyWithAnHonestDate) {
    OpenBoard();
    while (Amount("Dice") > 0) {
        game.Tap("die");
        // The die comes back when the roll is over, and tapping earlier would do nothing.
        AwaitTarget("die");
    }
    const int pin = Pin();
    game.Tap("die");
    EXPECT_EQ(Pin(), pin);
    EXPECT_TRUE(game.HasText("New dice in"));

    game.Device().clock.Pass(DateTime::Today().AddDays(1) - game.Device().clock.LocalNow());
    // Midnight has passed, but the device clock disagrees with the network, so no dice are given
    // until the two match again.
    game.Device().network.state = platform::NetworkState::Skew;
    Relaunch();
    EXPECT_EQ(Amount("Dice"), 0);
    game.Device().network.state = platform::NetworkState::On;
    Relaunch();
    OpenBoard();
    EXPECT_TRUE(game.HasText("10/10"));
    // The refill leaves the pin where the last roll put it.
    EXPECT_EQ(OnScreen<Board>().CurrentPinIndex(), pin);
}

TEST_F(FrozenGirlsFlowTest, AStoredPinOutsideTheBoardStartsAtTheFirstTile) {
    // One index below the first tile and one beyond the last.
    for (const int stored : {-1, 27}) {
        Get<DataSaver>().PutData(Board::FrozenGirlsBoardPinPosition, stored);
        OpenBoard();
        EXPECT_EQ(OnScreen<Board>().CurrentPinIndex(), 0);
        Close();
    }
}

TEST_F(FrozenGirlsFlowTest, TheBoardShowsWhatItsTilesPay) {
    OpenBoard();
    const auto tiles = OnScreen<Board>().GetNode().GetAllInChildren<Tile>();
    // The loop below indexes the tiles by the table's positions, so a different count has to stop
    // the test here.
    ASSERT_EQ(tiles.size(), BoardManager::TilesCount);
    // Indexed by the numeric value of RewardType, so the names must keep the order of that enum.
    constexpr const char* Icons[] = {"", "money", "energy", "hairdryer", "dice"};
    const BoardManager table;
    for (int index = 0; index < BoardManager::TilesCount; ++index) {
        SCOPED_TRACE(index);
        const auto [item, amount, weight] = *table.GetReward(index);
        const Node* reward = tiles[index]->GetNode().Find("reward");
        // Works both ways: an empty tile must show no reward, and a paying one must have it. A
        // mismatch ends the test before the pointer is used.
        ASSERT_EQ(reward == nullptr, item == RewardType::None);
        if (!reward) continue;
        EXPECT_THAT(reward->GetInChildren<Image>()->GetSprite().Name(),
                    testing::EndsWith(Icons[static_cast<int>(item)]));
        EXPECT_EQ(reward->GetInChildren<Label>()->Text(), ValueFormatter::Format(amount));
    }
}

}
}
