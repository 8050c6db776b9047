// The configuration of the photo chats.
#pragma once

#include "core/records/record.h"

namespace quorral::locations::photo_chat::config {

struct ChatData {
    /// The id of the chat's girl; an event's chat has one of its own.
    int id = 0;
    /// A term.
    std::string name;
    std::string avatar;
    bool eventChat = false;
    /// Message ids, in the order in which they arrive.
    std::vector<int> messages;

    void Describe(RecordFields& fields) {
        fields.Add("id", id).Add("name", name).Add("avatar", avatar);
        fields.Add("eventChat", eventChat).Add("messages", messages);
    }
};

struct MessageData {
    int id = 0;
    /// It arrives locked, and costs `price` to see.
    bool isSpecial = false;
    std::string photo;
    std::string messageKey;
    int price = 0;

    void Describe(RecordFields& fields) {
        fields.Add("id", id).Add("isSpecial", isSpecial).Add("photo", photo);
        fields.Add("messageKey", messageKey).Add("price", price);
    }
};

struct ChatDataList {
    static constexpr auto Key = "chats";

    std::vector<ChatData> chats;
    std::vector<MessageData> messages;

    void Describe(RecordFields& fields) { fields.Add("chats", chats).Add("messages", messages); }
};

}
