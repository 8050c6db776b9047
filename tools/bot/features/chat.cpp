/*
 * Visits the chats that have news: a message not yet read, or a locked photo the wallet can pay
 * for. ChatManager is read to decide, and touch alone opens chats and unlocks photos. ReadChats
 * leaves before touching the screen when there is no news.
 */
#include <fmt/format.h>

#include "bot/features.h"
#include "locations/chat/chat_manager.h"

namespace quorral::bot {
namespace {

using locations::photo_chat::ChatManager;
using locations::photo_chat::Message;

bool CanUnlock(const Message& message) {
    const int price = Read<ChatManager>().GetMessageData(message.id)->price;
    return message.locked && price <= Balance(CurrencyType::Money);
}

/// A special photo is the last of its chat, and so the lowest in view.
void UnlockLastPhoto(Player& player, int messageId) {
    auto photos = player.Targets();
    std::erase_if(photos, [](auto& it) { return it.name.find("message/photo") == it.name.npos; });
    if (photos.empty()) throw drive::DriverError("The chat shows no photo");
    // Pixel y grows towards the bottom of the screen, so the greatest y is the lowest photo.
    player.Tap(std::ranges::max(photos, {}, [](auto& photo) { return photo.pixel.y; }));
    player.TapUntil({"unlock"}, [=] { return !Read<ChatManager>().GetMessage(messageId)->locked; });
    AnswerWindows(player);
}

}

void ReadChats(Player& player) {
    const auto& chats = Read<ChatManager>();
    const auto isNews = [](const Message& message) { return !message.read || CanUnlock(message); };
    if (std::ranges::none_of(chats.GetMessages(), isNews)) return;

    const auto heading = player.Use(Feature::Chat);
    OpenTab(player, "chatTab");
    for (const Message& message : chats.GetMessages()) {
        // Looked up again by id, since opening a chat for an earlier message may have settled this
        // one too.
        if (!isNews(*chats.GetMessage(message.id))) continue;
        const int chatId = chats.GetChatFromMessage(message.id)->id;
        const std::string avatar = fmt::format("chat{}/avatar", chatId);
        if (!player.Sees(avatar)) continue;
        player.Tap(avatar);
        if (CanUnlock(message)) UnlockLastPhoto(player, message.id);
    }
}

}
