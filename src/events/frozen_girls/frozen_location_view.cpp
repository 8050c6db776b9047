/*
 * Turns hairdryers into points and points into photos. Warm pays and adds a point, the manager's
 * event comes back to OnGirlUpdated, and a checkpoint reached there sends a photo flying, which
 * ends up as a message in the event's chat. The points count at once but the photo only on
 * delivery, so ShowGirl makes up for undelivered ones when the screen is created.
 */
#include "events/frozen_girls/frozen_location_view.h"

#include "core/util/list_extensions.h"
#include "core/util/persistent_texture_loader.h"
#include "ui/rewards/payout.h"

namespace quorral::events::frozen_girls {

using locations::photo_chat::Message;

void FrozenLocationView::Describe(Fields& fields) {
    fields.Add("girls", girls).Add("scrollSnap", scrollSnap).Add("warmButton", warmButton);
    fields.Add("photoFlyAnimation", photoFlyAnimation).Add("flyingPhoto", flyingPhoto);
    fields.Add("albumButton", albumButton);
    fields.Add("albumNotificationIndicator", albumNotificationIndicator);
    fields.Signal("onPhotoWon", PhotoWonEvent);
}

void FrozenLocationView::OnCreated() {
    warmButton->ClickedEvent.Subscribe(this, &FrozenLocationView::Warm);
    warmButton->OnHoldClick.Subscribe(this, &FrozenLocationView::Warm);
    albumButton->ClickedEvent.Subscribe(this, &FrozenLocationView::OpenAlbum);
    _frozenGirlsManager->GirlUpdatedEvent.Subscribe(this, &FrozenLocationView::OnGirlUpdated);
    for (const auto& view : girls) ShowGirl(*view);
    // Comes after ShowGirl, which may have delivered photos that the badge has to count.
    UpdateAlbumBadge();
}

void FrozenLocationView::ShowGirl(FrozenGirlView& view) {
    const auto* girl = _frozenGirlsManager->GetGirlConfig(view.GirlId());
    if (!girl) throw std::out_of_range(fmt::format("There is no frozen girl {}", view.GirlId()));
    // Needs no null check: the manager made a record for each configured girl when it was
    // constructed.
    const int points = _frozenGirlsManager->GetGirlProgress(girl->id)->pointsAmount;
    view.SetMaxPoints(girl->maxPoints);
    view.SetPoints(points, true);

    // A game that was killed during a flight has saved the points but not the photo.
    for (const auto& [value, messageId] : girl->photos) {
        // With 12 points, checkpoints at 5 and 10 are looked at and one at 20 is passed over; a
        // photo that the chat already has is not sent again.
        if (value > points || _chatManager->GetMessage(messageId)) continue;
        StorePhoto(messageId);
        DeliverPhoto(messageId);
    }
}

void FrozenLocationView::Warm() {
    constexpr auto hairdryer = FrozenGirlsEventCurrencyType::Hairdryer;
    if (_wallet->GetCurrency(hairdryer) < 1) return;
    _wallet->DecreaseCurrency(hairdryer, 1);

    // The page number serves as the index into `girls`, so the views must stand in the order of
    // the pages; `at` throws if there are more pages than views.
    const int id = girls.at(scrollSnap->CurrentPage())->GirlId();
    _frozenGirlsManager->AddPoints(id, 1);
    const int points = _frozenGirlsManager->GetGirlProgress(id)->pointsAmount;
    _analyticsManager->SendProductMovement(ProductAction::Spent, hairdryer,
                                           "frozen_location_upgrade");
    _analyticsManager->SendCustomEvent("frozen_girl_upgrade", {{"girlId", id}, {"points", points}});
}

void FrozenLocationView::OnGirlUpdated(int id, int points) {
    const auto* view = FindBy(
        girls, [](const auto& girl) { return girl->GirlId(); }, id);
    if (!view) return;
    (*view)->SetPoints(points, false);

    const auto& photos = _frozenGirlsManager->GetGirlConfig(id)->photos;
    // An exact match is enough because Warm adds one point at a time. A checkpoint at 10 fires on
    // the step from 9 to 10 and not again at 11; a larger step could jump over it.
    if (const auto* checkpoint = FindBy(photos, &config::Checkpoint::value, points)) {
        FlyPhoto(checkpoint->messageId);
    }
}

void FrozenLocationView::FlyPhoto(int messageId) {
    // The new flight ends one that is still under way.
    _deliverPhoto();
    flyingPhoto->SetSprite(StorePhoto(messageId));
    _deliverPhoto = ui::Owe(*this, [=, this] { DeliverPhoto(messageId); });
    // The badge is counted after the delivery, or it would miss the photo that has just landed.
    photoFlyAnimation->ShowAnimation().Call(_deliverPhoto).Call([this] { UpdateAlbumBadge(); });
    PhotoWonEvent.Raise();
}

// A message that is not configured throws, but a missing sprite is merely logged, and the empty
// sprite is returned to the caller.
Sprite FrozenLocationView::StorePhoto(int messageId) const {
    const auto* message = _chatManager->GetMessageData(messageId);
    if (!message) throw std::out_of_range(fmt::format("There is no message {}", messageId));

    const std::string path = PhotosPath + message->photo;
    const Sprite photo = Sprite::Find(path);
    if (photo) {
        // Stored under the bare photo name; the atlas folder serves just to find the sprite.
        PersistentTextureLoader::SetTexture(message->photo, photo);
    } else {
        LogWarning("Asset of type Sprite  cant load by path {}!", path);
    }
    return photo;
}

// May run more than once for a photo, since AddMessageOnce turns down a message that has already
// arrived.
void FrozenLocationView::DeliverPhoto(int messageId) {
    if (const auto* chat = _chatManager->GetChatData(ChatId())) {
        // The chat manager wants the place in the chat's list and not the id: in a list of 40, 41,
        // 42, message 41 is index 1. An id that the chat lacks gives a negative index, which adds
        // nothing.
        _chatManager->AddMessageOnce(chat->id, IndexOf(chat->messages, messageId));
    }
}

void FrozenLocationView::UpdateAlbumBadge() {
    const auto messages = _chatManager->GetMessagesFromChat(ChatId());
    albumNotificationIndicator->SetCounter(
        static_cast<int>(std::ranges::count(messages, false, &Message::read)));
}

void FrozenLocationView::OpenAlbum() {
    // A copy, so the `read` flags tested below are those from before the album was opened,
    // whatever ReadMessage changes meanwhile.
    const auto messages = _chatManager->GetMessagesFromChat(ChatId());
    if (messages.empty()) return _windowsManager->Open("FrozenGirlsEmptyAlbumWindow");

    // Stays 0 when nothing is unread. With the second and third of three unread, it ends at 2.
    int lastUnread = 0;
    for (int index = 0; index < std::ssize(messages); ++index) {
        if (!messages[index].read) lastUnread = index;
        _chatManager->ReadMessage(messages[index].id);
    }
    UpdateAlbumBadge();
    // The chat can be dereferenced here: without its configuration the list above would have been
    // empty.
    _windowsManager->Open("ChatPhotoViewWindow",
                          {*_chatManager->GetChatData(ChatId()), lastUnread});
}

}
