// The chat page: a strip of the girls' avatars over the messages of the chosen one.
#pragma once

#include "core/windows/windows_manager.h"
#include "engine/ui/scroll_snap.h"
#include "locations/chat/avatar_view.h"
#include "locations/chat/chat_manager.h"
#include "locations/chat/chat_view.h"

namespace quorral::locations::photo_chat {

class ChatsView : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;

    void InitializeChats();
    void InitializeAvatars();
    AvatarView& AddAvatar(const config::ChatData& chat, bool online);
    Routine ScrollToTopAvatars();
    void InitializeActiveChatId();

    void UpdateData();
    void SelectChat(int chatId);
    void UpdateChatView(int chatId);
    void UpdateNotifications();
    void UnlockChat();
    void OnPageActivated();
    void ReadMessages();
    void OpenPhotoView(int photoIndex);

    SpriteAtlas avatarsAtlas;
    Ref<Node> avatarsHolder;
    Ref<ScrollView> avatarsScroll;
    Template avatarTemplate;
    Ref<ToggleGroup> avatarsToggleGroup;
    Ref<ChatView> chatView;
    Ref<HorizontalScrollSnap> horizontalScrollSnap;
    int chatPageIndex = 2;
    Ref<OfflineChatView> offlineChatView;

    ManagerReference<ChatManager> _chatManager;
    ManagerReference<WindowsManager> _windowsManager;
    /// Those of `_chats` in the same order, then the offline ones.
    std::vector<Ref<AvatarView>> _avatars;
    /// 0 until a chat is chosen or a message arrives.
    int _activeChatId = 0;
    /// The chats that have a message, the most recent first.
    std::vector<const config::ChatData*> _chats;
};

}
