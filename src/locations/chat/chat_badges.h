// The badges that count the unread messages.
#pragma once

#include "locations/chat/chat_manager.h"
#include "ui/menus/badges.h"

namespace quorral::locations::photo_chat {

/// The one that a summing badge can include.
class ChatNotificationWatcher : public ui::NotificationWatcher {
private:
    void OnCreated() override {
        // Messages that were there before this badge existed raise no event for it, so the first
        // count is fetched directly.
        Refresh();
        _chatManager->ReadMessageEvent.Subscribe(this, &ChatNotificationWatcher::Refresh);
        // The count rises with a new message and falls with a read one, hence the two
        // subscriptions. Unlocking a message leaves `read` alone and needs none.
        _chatManager->UnreadMessageEvent.Subscribe(this, &ChatNotificationWatcher::Refresh);
    }
    void Refresh() { ShowCount(_chatManager->UnreadCount()); }

    ManagerReference<ChatManager> _chatManager;
};

/// The one of a chat button.
class ChatMenuButtonNotificationsWatcher : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Add("notificationIndicator", notificationIndicator);
    }

private:
    void OnCreated() override {
        using Self = ChatMenuButtonNotificationsWatcher;
        Refresh();
        _chatManager->ReadMessageEvent.Subscribe(this, &Self::Refresh);
        _chatManager->UnreadMessageEvent.Subscribe(this, &Self::Refresh);
    }
    // Counts over all chats, an event's included, and not for one girl.
    void Refresh() { notificationIndicator->SetCounter(_chatManager->UnreadCount()); }

    Ref<ui::NotificationIndicator> notificationIndicator;
    ManagerReference<ChatManager> _chatManager;
};

}
