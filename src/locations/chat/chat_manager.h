// The photo messages that the player has received.
#pragma once

#include "core/registry/managers_holder.h"
#include "core/save/saved_object.h"
#include "engine/base/event.h"
#include "locations/chat/chat_config.h"

namespace quorral::locations::photo_chat {

struct Message {
    static constexpr auto SavedName = "PhotoChat.Message";

    int id = 0;
    bool read = false;
    bool locked = false;
    DateTime creationDate;

    void Describe(RecordFields& fields) {
        fields.Add("id", id).Add("read", read).Add("locked", locked);
        fields.Add("creationDate", creationDate);
    }
};

/// A lookup answers null for an unknown id, and an unknown chat has no messages.
class ChatManager : public Manager, public IDataSaveContainer {
public:
    ChatManager(config::ChatDataList chatDataList, std::vector<Message> messages)
        : _messages(std::move(messages)), _chatDataList(std::move(chatDataList)) {}

    const std::vector<config::ChatData>& GetChatDatas() const { return _chatDataList.chats; }
    const config::ChatData* GetChatData(int chatId) const;
    const config::ChatData* GetChatFromMessage(int messageId) const;
    const config::MessageData* GetMessageData(int messageId) const;
    /// By its position in the chat.
    const config::MessageData* FindMessageData(int chatId, int messageIndex) const;

    /// Valid until the next message arrives.
    const Message* GetMessage(int messageId) const;
    /// Newest first.
    std::vector<Message> GetMessages() const;
    /// The received ones, in the chat's configured order.
    std::vector<Message> GetMessagesFromChat(int chatId) const;
    std::vector<config::MessageData> GetMessagesDataFromChat(int chatId) const;
    int UnreadCount() const;

    /// Receives the message at that position of the chat, even if it has arrived before. Raises
    /// its events also when there is no such message.
    void AddMessage(int girlId, int messageIndex);
    /// The same, unless that message has arrived before; true when it arrives now.
    bool AddMessageOnce(int girlId, int messageIndex);
    /// These two ignore a message that has not arrived.
    void ReadMessage(int messageId);
    void UnlockSpecialMessages(int messageId);

    SavedObject GetInstance() const override { return SavedObject::Of(_messages); }

    /// AddMessage raises these two, in this order.
    Event<> UpdateRequiredEvent;
    Event<> UnreadMessageEvent;
    Event<> ReadMessageEvent;
    Event<> UnlockedChatEvent;

private:
    std::vector<Message> _messages;
    config::ChatDataList _chatDataList;
};

}
