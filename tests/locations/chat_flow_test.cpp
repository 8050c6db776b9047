/*
 * Plays the photo chats by touch: which chats open, what counts as read, how photos are dated, and
 * how a special photo is bought. Messages are put in through the ChatManager, as if they had just
 * come, and the tests then look at the screen and at the manager's counters. Relaunches show that
 * the read state and the dates were saved. Some tests open the photo window directly, without
 * going through the chat tab.
 */
#include "core/util/persistent_texture_loader.h"
#include "core/windows/windows_manager.h"
#include "locations/chat/chat_photo_view_window.h"
#include "support/main_screen_test.h"

namespace quorral::locations::photo_chat {
namespace {

constexpr auto PhotoWindow = "ChatPhotoViewWindow";

class ChatFlowTest : public MainScreenTest {
protected:
    static ChatManager& Chat() { return Get<ChatManager>(); }
    // Photos are added by index from 0, while message ids count from 1: in chat 1, index 2 is
    // message 13.
    void Receive(int chatId, int count) {
        for (int i = 0; i < count; ++i) Chat().AddMessage(chatId, i);
        game.Wait(0.1);
    }
    void OpenPhotos(int chatId, int index) {
        // Opens the window through the manager, so no chat has to be chosen on screen first.
        Get<WindowsManager>().Open(PhotoWindow, {*Chat().GetChatData(chatId), index});
        game.Wait(0.5);
    }
    bool ShowsMessage(const std::string& photo) {
        return game.HasText(Localization::Localize("Chat/" + photo));
    }
    /// The newest photo is the lowest one in view.
    void TapNewestPhoto() {
        // Starts at the zero point; pixels grow downwards, so the largest y is the lowest photo.
        // At least one must be in view, or the tap goes to the corner.
        Vec2 lowest;
        for (const auto& target : game.Targets()) {
            if (target.name.find("message/photo") == std::string::npos) continue;
            if (target.pixel.y > lowest.y) lowest = target.pixel;
        }
        game.Tap(lowest);
        game.Wait(0.5);
    }
};

TEST_F(ChatFlowTest, AClosedChatSaysWhatOpensIt) {
    Tap("chatTab");
    Tap("chat2/avatar");
    EXPECT_TRUE(game.HasText("Upgrade Roxy to open the chat"));
    Tap("chat4/avatar");
    EXPECT_TRUE(game.HasText("Unlock Room 2 to chat with Sunny"));
}

TEST_F(ChatFlowTest, TheNewestChatComesFirstAndOnlyWhatIsShownIsRead) {
    Receive(1, 2);
    Receive(3, 1);
    EXPECT_EQ(Chat().UnreadCount(), 3);
    Tap("chatTab");
    // Chat 3 got the latest message, so it is shown first and its single photo is read at once: 3
    // unread become 2.
    EXPECT_TRUE(ShowsMessage("girl3_1"));
    EXPECT_EQ(Chat().UnreadCount(), 2);
    EXPECT_LT(game.FindTarget("chat3/avatar")->pixel.x, game.FindTarget("chat1/avatar")->pixel.x);

    Relaunch();
    Tap("chatTab");
    // What was read stays read after a restart, and opening the tab again reads nothing in chat 1.
    EXPECT_EQ(Chat().UnreadCount(), 2);
    Tap("chat1/avatar");
    EXPECT_TRUE(ShowsMessage("girl1_2"));
    EXPECT_EQ(Chat().UnreadCount(), 0);
}

TEST_F(ChatFlowTest, EachPhotoIsDatedWithTheDayItCame) {
    Receive(1, 1);
    game.Device().clock.Pass(TimeSpan::FromDays(3));
    Chat().AddMessage(1, 1);
    // Three days pass before the second photo and three more after it, so the days are March 5, 8
    // and 11. Today's date must appear on neither photo.
    Relaunch(TimeSpan::FromDays(3));
    Tap("chatTab");
    Tap("chat1/avatar");
    EXPECT_TRUE(game.HasText("3/8/2027"));
    // Pulling the list down brings the older photo into view.
    game.Drag({270, 400}, {270, 900}, 0.3);
    game.Wait(1);
    EXPECT_TRUE(game.HasText("3/5/2027"));
    EXPECT_FALSE(game.HasText("3/11/2027"));
    Localization::SetCurrentLanguage("ru");
    // Dates already on screen follow a change of language, in order and separators.
    game.Wait(0.1);
    EXPECT_TRUE(game.HasText("05.03.2027"));
}

TEST_F(ChatFlowTest, ASpecialPhotoIsPaidForOnce) {
    Receive(1, 3);
    const int price = Chat().GetMessageData(13)->price;
    // One short of the price, so the purchase must be refused and not reported.
    game.SetCurrency(CurrencyType::Money, std::to_string(price - 1));
    Tap("chatTab");
    TapNewestPhoto();
    EXPECT_TRUE(game.HasText("3/3"));
    Tap("unlock");
    EXPECT_TRUE(game.HasWindow("NoMoneyWindow"));
    EXPECT_EQ(CountEvents("girl_hot_photo"), 0);
    CloseWindows();

    // Enough for two purchases, so a double tap that paid twice would leave 0 instead of one
    // price.
    game.SetCurrency(CurrencyType::Money, std::to_string(2 * price));
    TapNewestPhoto();
    Tap("unlock", 0.1);
    Tap("unlock", 0.1);
    Tap("next", 2);
    EXPECT_TRUE(game.HasText("3/3")) << "no browsing while the padlock opens";
    EXPECT_FALSE(game.HasTarget("unlock"));
    EXPECT_EQ(Amount(CurrencyType::Money), price);
    EXPECT_EQ(CountEvents("girl_hot_photo"), 1);
    // Browsing wraps around at both ends: after 3 of 3 comes 1 of 3, and back again.
    Tap("next");
    EXPECT_TRUE(game.HasText("1/3"));
    Tap("previous");
    EXPECT_TRUE(game.HasText("3/3"));
    Tap("close");
    EXPECT_FALSE(game.HasText("Special"));
}

TEST_F(ChatFlowTest, UnlockingNeedsNoActiveChatAndAnEmptyChatOpens) {
    Receive(1, 3);
    // The restart leaves no chat chosen, and the window still has to unlock the photo it was
    // opened with.
    Relaunch();
    OpenPhotos(1, 2);
    Tap("unlock", 2);
    EXPECT_FALSE(Chat().GetMessage(13)->locked);
    Tap("close");

    // Chat 2 has received nothing, so there is nothing to browse or to unlock.
    OpenPhotos(2, 0);
    EXPECT_FALSE(game.HasTarget("next") || game.HasTarget("unlock"));
    Tap("close");
    // Opened without a chat at all, the window must still take its buttons and close.
    game.OpenWindow(PhotoWindow);
    Tap("next");
    Tap("close");
    EXPECT_THAT(game.Windows(), testing::IsEmpty());
}

TEST_F(ChatFlowTest, APhotoOutsideTheAtlasIsReadFromStorage) {
    PhotoSource photos;
    // The name is unknown until a texture is stored under it, and the same PhotoSource must find
    // it afterwards, so the earlier miss may not be remembered.
    EXPECT_FALSE(photos.GetPhoto("prize"));
    PersistentTextureLoader::SetTexture("prize", Sprite::Get("Avatars/coach"));
    EXPECT_TRUE(photos.GetPhoto("prize"));
}

}
}
