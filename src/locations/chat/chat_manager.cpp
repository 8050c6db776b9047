/*
 * Keeps the messages that have arrived apart from the configuration, which lists those that can
 * arrive, and joins the two by message id. A new message is named by its chat and its place in
 * that chat's list; reading and unlocking go by message id. Changes to the received messages are
 * announced by events, which the badges listen to.
 */
#include "locations/chat/chat_manager.h"

#include <algorithm>

#include "core/util/list_extensions.h"

namespace quorral::locations::photo_chat {

const config::ChatData* ChatManager::GetChatData(int chatId) const {
    return FindBy(_chatDataList.chats, &config::ChatData::id, chatId);
}

const config::ChatData* ChatManager::GetChatFromMessage(int messageId) const {
    for (const auto& chat : _chatDataList.chats) {
        // A message listed in several chats belongs to the first of them.
        if (IndexOf(chat.messages, messageId) >= 0) return &chat;
    }
    return nullptr;
}

const config::MessageData* ChatManager::GetMessageData(int messageId) const {
    return FindBy(_chatDataList.messages, &config::MessageData::id, messageId);
}

const Message* ChatManager::GetMessage(int messageId) const {
    // Points into `_messages`, which may move its records when AddMessage appends, so the pointer
    // must not be kept across an addition.
    return FindBy(_messages, &Message::id, messageId);
}

std::vector<Message> ChatManager::GetMessages() const {
    auto messages = _messages;
    // Newest first; messages of the same moment keep the order in which they were added.
    std::ranges::stable_sort(messages, std::greater(), &Message::creationDate);
    return messages;
}

std::vector<Message> ChatManager::GetMessagesFromChat(int chatId) const {
    const auto* chat = GetChatData(chatId);
    if (!chat) return {};
    std::vector<Message> received;
    // Follows the configured order and not that of arrival: if the chat lists 7, 8, 9 and 9 came
    // before 7, the answer is 7, 9.
    for (const int id : chat->messages) {
        if (const auto* message = GetMessage(id)) received.push_back(*message);
    }
    return received;
}

std::vector<config::MessageData> ChatManager::GetMessagesDataFromChat(int chatId) const {
    std::vector<config::MessageData> received;
    for (const auto& message : GetMessagesFromChat(chatId)) {
        // A received message that is no longer configured drops out, so this list can be shorter
        // than GetMessagesFromChat's.
        if (const auto* data = GetMessageData(message.id)) received.push_back(*data);
    }
    return received;
}

int ChatManager::UnreadCount() const {
    return static_cast<int>(std::ranges::count(_messages, false, &Message::read));
}

// Does not look for duplicates: a second call with the same place adds a second record.
// AddMessageOnce is the one that checks.
void ChatManager::AddMessage(int girlId, int messageIndex) {
    if (const auto* data = FindMessageData(girlId, messageIndex)) {
        _messages.push_back(
            {.id = data->id, .locked = data->isSpecial, .creationDate = DateTime::Now()});
    }
    UpdateRequiredEvent.Raise();
    UnreadMessageEvent.Raise();
}

bool ChatManager::AddMessageOnce(int girlId, int messageIndex) {
    const auto* data = FindMessageData(girlId, messageIndex);
    // The place has to be resolved first, because received messages are known by id. False means
    // that the place does not exist or that its message is already here.
    if (!data || GetMessage(data->id)) return false;
    AddMessage(girlId, messageIndex);
    return true;
}

void ChatManager::ReadMessage(int messageId) {
    auto* message = FindBy(_messages, &Message::id, messageId);
    if (!message) return;
    message->read = true;
    // Also raised when the message had been read before; an unknown id raises nothing.
    ReadMessageEvent.Raise();
}

void ChatManager::UnlockSpecialMessages(int messageId) {
    auto* message = FindBy(_messages, &Message::id, messageId);
    if (!message) return;
    // Lifts the lock alone; the message still counts as unread until ReadMessage.
    message->locked = false;
    UnlockedChatEvent.Raise();
}

const config::MessageData* ChatManager::FindMessageData(int chatId, int messageIndex) const {
    const auto* chat = GetChatData(chatId);
    // In a list of three, 2 is the last valid index; -1 and 3 both answer null, which lets callers
    // pass on the result of a failed search.
    if (!chat || messageIndex < 0 || messageIndex >= std::ssize(chat->messages)) return nullptr;
    return GetMessageData(chat->messages[messageIndex]);
}

}
