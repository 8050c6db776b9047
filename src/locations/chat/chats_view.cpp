/*
 * Fills the avatar strip and the message list from the chat manager and keeps both in step with
 * its events. A new message rebuilds the strip, moves to the chat with the latest message and
 * redraws its rows; an unlock refreshes just the locks of the rows on show. Choosing an avatar or
 * turning to this page marks the active chat's messages as read before the badges are counted
 * again. The steps share `_activeChatId`, and badges are matched by index, so `_avatars` must
 * start in the order of `_chats`.
 */
#include "locations/chat/chats_view.h"

#include "core/util/list_extensions.h"

namespace quorral::locations::photo_chat {

void ChatsView::Describe(Fields& fields) {
    fields.Add("avatarsAtlas", avatarsAtlas).Add("avatarsHolder", avatarsHolder);
    fields.Add("avatarsScroll", avatarsScroll).Add("avatarTemplate", avatarTemplate);
    fields.Add("avatarsToggleGroup", avatarsToggleGroup).Add("chatView", chatView);
    fields.Add("horizontalScrollSnap", horizontalScrollSnap).Add("chatPageIndex", chatPageIndex);
    fields.Add("offlineChatView", offlineChatView);
}

void ChatsView::OnCreated() {
    InitializeChats();
    chatView->OpenPhotoViewEvent.Subscribe(this, &ChatsView::OpenPhotoView);
    _chatManager->UpdateRequiredEvent.Subscribe(this, &ChatsView::UpdateData);
    _chatManager->UnlockedChatEvent.Subscribe(this, &ChatsView::UnlockChat);
    horizontalScrollSnap->SelectionChangeEndEvent.Subscribe(this, &ChatsView::OnPageActivated);
}

void ChatsView::InitializeChats() {
    _chats.clear();
    for (const Message& message : _chatManager->GetMessages()) {
        const config::ChatData* chat = _chatManager->GetChatFromMessage(message.id);
        // Messages come newest first, so keeping a chat's first occurrence orders the chats by
        // latest message: messages of chats 3, 1, 3 give 3, 1.
        if (chat && IndexOf(_chats, chat) < 0) _chats.push_back(chat);
    }
    InitializeAvatars();
}

void ChatsView::InitializeAvatars() {
    avatarsHolder->DestroyChildren();
    _avatars.clear();
    for (const config::ChatData* chat : _chats) {
        AvatarView& avatar = AddAvatar(*chat, true);
        avatar.SetToggleGroup(avatarsToggleGroup);
        avatar.ChatSelectedEvent.Subscribe(this, [this, chat] { SelectChat(chat->id); });
    }
    // Bound by reference, since the comparison is by address and the click handlers keep pointing
    // at the chat after the loop.
    for (const config::ChatData& chat : _chatManager->GetChatDatas()) {
        // An event chat gets no offline avatar; it appears once it has a message.
        if (chat.eventChat || IndexOf(_chats, &chat) >= 0) continue;
        AddAvatar(chat, false).OfflineChatClickedEvent.Subscribe(this, [this, &chat] {
            offlineChatView->ShowInfo(chat.id, chat.name);
        });
    }
    StartRoutine(ScrollToTopAvatars());
}

AvatarView& ChatsView::AddAvatar(const config::ChatData& chat, bool online) {
    auto& avatar = Instantiate<AvatarView>(avatarTemplate, *avatarsHolder);
    avatar.GetNode().SetName(fmt::format("chat{}", chat.id));
    avatar.Initialize(avatarsAtlas.GetSprite(chat.avatar), chat.name);
    avatar.SetOnlineStatus(online);
    _avatars.emplace_back(avatar);
    return avatar;
}

Routine ChatsView::ScrollToTopAvatars() {
    co_await EndOfFrame();
    avatarsScroll->Content().RebuildLayout();
    avatarsScroll->SetNormalizedPosition(0);
}

void ChatsView::InitializeActiveChatId() {
    if (_chats.empty()) return;
    _activeChatId = _chats.front()->id;
    _avatars.front()->Activate(true);
}

void ChatsView::UpdateData() {
    InitializeChats();
    InitializeActiveChatId();
    UpdateChatView(_activeChatId);
    UpdateNotifications();
}

void ChatsView::SelectChat(int chatId) {
    UpdateChatView(chatId);
    // Works on `_activeChatId`, which UpdateChatView has just set, and has to come before the
    // badge count.
    ReadMessages();
    UpdateNotifications();
}

void ChatsView::UpdateChatView(int chatId) {
    chatView->Hide();
    chatView->Clear();
    _activeChatId = chatId;
    for (const Message& message : _chatManager->GetMessagesFromChat(chatId)) {
        if (const auto* data = _chatManager->GetMessageData(message.id)) {
            chatView->AddMessage(*data, message.creationDate);
        }
    }
    UnlockChat();
    // AddMessage starts this too, but a chat without messages adds no row and would stay hidden
    // without it.
    chatView->StartRoutine(chatView->ForceScrollDown());
}

void ChatsView::UpdateNotifications() {
    const std::vector<Message> messages = _chatManager->GetMessages();
    for (std::size_t i = 0; i < _chats.size(); ++i) {
        const auto unread = std::ranges::count_if(messages, [&](const Message& message) {
            // With messages 4 and 7 unread and a chat that lists 3, 4 and 7, the badge gets 2.
            return !message.read && IndexOf(_chats[i]->messages, message.id) >= 0;
        });
        _avatars[i]->UpdateNotification(static_cast<int>(unread));
    }
}

void ChatsView::UnlockChat() {
    int index = 0;
    for (const Message& message : _chatManager->GetMessagesFromChat(_activeChatId)) {
        // Depends on the rows having been added from this same list in this order.
        chatView->UnlockMessage(index++, !message.locked);
    }
}

void ChatsView::OnPageActivated() {
    // The snap can settle on other pages too; the messages count as read when this one is in view.
    if (horizontalScrollSnap->CurrentPage() != chatPageIndex) return;
    ReadMessages();
    for (std::size_t i = 0; i < _chats.size(); ++i) {
        if (_avatars[i]->Active()) _avatars[i]->Activate(true);
    }
    UpdateNotifications();
}

void ChatsView::ReadMessages() {
    for (const auto& data : _chatManager->GetMessagesDataFromChat(_activeChatId)) {
        _chatManager->ReadMessage(data.id);
    }
}

void ChatsView::OpenPhotoView(int photoIndex) {
    if (const config::ChatData* chat = _chatManager->GetChatData(_activeChatId)) {
        // The row's index serves as the window's photo index, as both count the chat's received
        // messages.
        _windowsManager->Open("ChatPhotoViewWindow", {*chat, photoIndex});
    }
}

}
