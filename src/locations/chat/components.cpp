/*
 * One call registers the chat's component types, its photo window, views and notification
 * watchers; a new one must join the list before a template can use it.
 */
#include "locations/chat/components.h"

#include "locations/chat/chat_badges.h"
#include "locations/chat/chat_photo_view_window.h"
#include "locations/chat/chats_view.h"

namespace quorral::locations::photo_chat {

void RegisterChatComponents() {
    RegisterComponents<ChatsView, AvatarView, OfflineChatView, ChatView, MessageView,
                       PadlockIdleAnimation, ChatPhotoViewWindow, PhotoView,
                       ChatNotificationWatcher, ChatMenuButtonNotificationsWatcher>();
}

}
