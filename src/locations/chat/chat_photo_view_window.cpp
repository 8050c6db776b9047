/*
 * Shows one received photo of a chat at a time, with arrows to browse and a cover over a locked
 * one. The window copies the chat's message data once when it opens, but asks the manager for the
 * message itself at each use, so the lock state it shows is current. A purchase charges the
 * wallet, unlocks the message in the manager and shows the same photo again, animated. The view
 * then opens the padlock and fades the cover, and browsing is refused until that is over.
 */
#include "locations/chat/chat_photo_view_window.h"

#include "core/numbers/value_formatter.h"
#include "ui/shop/shortage.h"
#include "ui/widgets/paging.h"

namespace quorral::locations::photo_chat {

void PhotoView::Describe(Fields& fields) {
    fields.Add("image", image).Add("blurredImage", blurredImage).Add("lockContent", lockContent);
    fields.Add("padlock", padlock).Add("priceLabel", priceLabel);
    fields.Add("priceTextTemplate", priceTextTemplate).Add("unlockButton", unlockButton);
    fields.Add("fadeDuration", fadeDuration).Add("fadeInValue", fadeInValue);
    fields.Add("fadeOutValue", fadeOutValue).Add("unlockClip", unlockClip);
}

void PhotoView::OnCreated() {
    unlockButton->ClickedEvent.Subscribe(this, [this] { OnClick.Raise(); });
    padlock->CompletedEvent.Subscribe(this, &PhotoView::OnPadlockOpened);
}

void PhotoView::Initialize(Sprite sprite, bool animated, bool locked, Sprite blurred) {
    image->SetSprite(std::move(sprite));
    blurredImage->SetSprite(std::move(blurred));
    _locked = locked;
    // Unfrozen, the padlock plays on to its CompletedEvent, which leads to OnPadlockOpened; the
    // flag set below stays up until the fade there ends.
    padlock->SetFrozen(!animated);
    if (animated) {
        _animationActive = true;
        _audioManager->Play(unlockClip);
    } else {
        ShowAtOnce();
    }
}

void PhotoView::SetPrice(int price) {
    priceLabel->SetText(FormatText(priceTextTemplate, ToCurrencyString(price)));
}

void PhotoView::ShowAtOnce() {
    padlock->SetTime(0);
    // An earlier unlock leaves both at fadeOutValue, so the alpha is restored before a locked
    // photo can be covered again.
    lockContent->SetAlpha(fadeInValue);
    blurredImage->SetAlpha(fadeInValue);
    blurredImage->SetActive(_locked);
    lockContent->SetActive(_locked);
    padlock->SetActive(_locked);
}

void PhotoView::OnPadlockOpened() {
    const float alpha = _locked ? fadeInValue : fadeOutValue;
    padlock->SetActive(_locked);
    Fade(lockContent, alpha, fadeDuration);
    Fade(blurredImage, alpha, fadeDuration).OnComplete([this] {
        lockContent->SetActive(_locked);
        _animationActive = false;
    });
}

void ChatPhotoViewWindow::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    fields.Add("counter", counter).Add("counterTemplate", counterTemplate);
    fields.Add("nextButton", nextButton).Add("previousButton", previousButton);
    fields.Add("photoView", photoView);
    _photos.Describe(fields);
}

void ChatPhotoViewWindow::Open(IWindowsManager& windowsManager, const WindowArgs& args) {
    UIWindow::Open(windowsManager, args);
    nextButton->ClickedEvent.Subscribe(this, [this] { Browse(1); });
    previousButton->ClickedEvent.Subscribe(this, [this] { Browse(-1); });
    // Without both arguments the count stays 0, which makes browsing and unlocking do nothing.
    if (!args.Read(0, _chatData) || !args.Read(1, _activePhoto)) return;

    _messageDataList = _chatManager->GetMessagesDataFromChat(_chatData.id);
    _photosCount = static_cast<int>(_messageDataList.size());
    // The inner max keeps the upper bound from falling below 0 in an empty chat: index 7 of 5
    // photos becomes 4, and of none becomes 0.
    _activePhoto = std::clamp(_activePhoto, 0, std::max(_photosCount - 1, 0));
    photoView->OnClick.Subscribe(this, &ChatPhotoViewWindow::UnlockPhoto);
    ShowPhoto(false);
    nextButton->SetActive(_photosCount > 1);
    previousButton->SetActive(_photosCount > 1);
    UpdateCounter();
}

const Message* ChatPhotoViewWindow::ActiveMessage() const {
    if (_photosCount == 0) return nullptr;
    return _chatManager->GetMessage(_messageDataList[_activePhoto].id);
}

void ChatPhotoViewWindow::Browse(int offset) {
    if (_photosCount == 0 || photoView->AnimationActive()) return;
    _activePhoto = ui::TurnPage(_activePhoto, offset, _photosCount);
    UpdateCounter();
    ShowPhoto(false);
}

void ChatPhotoViewWindow::ShowPhoto(bool animated) {
    const Message* message = ActiveMessage();
    if (!message) return;
    const config::MessageData& data = _messageDataList[_activePhoto];
    photoView->Initialize(_photos.GetPhoto(data.photo), animated, message->locked,
                          _photos.GetBlurred(data.photo));
    photoView->SetPrice(data.price);
}

void ChatPhotoViewWindow::UpdateCounter() {
    // Photo index 2 of 5 reads as 3 of 5; with no photos min gives 0 of 0 instead of 1 of 0.
    const int position = std::min(_activePhoto + 1, _photosCount);
    counter->SetText(FormatText(counterTemplate, position, _photosCount));
}

void ChatPhotoViewWindow::UnlockPhoto() {
    // The button stays within reach while the padlock opens.
    const Message* message = ActiveMessage();
    // A second tap finds the message unlocked and stops here, so a photo is not paid for twice.
    if (!message || !message->locked) return;
    const config::MessageData& data = _messageDataList[_activePhoto];
    if (!ui::CheckMoney(data.price)) return;

    _analyticsManager->SendCustomEvent("girl_hot_photo",
                                       {{"id", _chatData.id}, {"photo_id", data.id}});
    _analyticsManager->SendProductMovement(ProductAction::Spent, CurrencyType::Money, "chat_photo");
    _wallet->DecreaseCurrency(CurrencyType::Money, data.price);
    _chatManager->UnlockSpecialMessages(data.id);
    // Must follow UnlockSpecialMessages: it reads the lock afresh, and a still locked message
    // would keep its cover after the padlock's animation.
    ShowPhoto(true);
}

}
