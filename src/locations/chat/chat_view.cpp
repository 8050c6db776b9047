/*
 * Builds the scrolling list of one chat, a row per message, and covers the rows whose special
 * photo is still locked. Adding a row fills it from the config data, ties its tap to its index and
 * starts a routine that scrolls to the end and makes the list visible. Lock state is not part of
 * adding: it has to be applied afterwards by index, and after Clear the indices start again from
 * 0.
 */
#include "locations/chat/chat_view.h"

#include "core/util/date_time_extensions.h"

namespace quorral::locations::photo_chat {

void PadlockIdleAnimation::Describe(Fields& fields) {
    fields.Add("duration", duration).Add("delay", delay).Add("strength", strength);
}

void PadlockIdleAnimation::OnCreated() {
    // With the default values a 0.3 second shake and a 5 second pause make a cycle of 5.3 seconds,
    // repeated without end.
    NewSequence()
        .Append(ShakePosition(this, duration, {.strength = strength}))
        .Wait(delay)
        .SetLoops(Endless, LoopType::Incremental);
}

void MessageView::Describe(Fields& fields) {
    fields.Optional("date", date).Optional("label", label).Add("messageHolder", messageHolder);
    fields.Optional("photo", photo).Optional("blurredPhoto", blurredPhoto);
    fields.Add("padlock", padlock).Add("hotLabel", hotLabel).Add("openViewButton", openViewButton);
}

void MessageView::OnCreated() {
    openViewButton->ClickedEvent.Subscribe(this, [this] { MessageClickedEvent.Raise(); });
    // A translated text can differ in length, so the holders are laid out again.
    Localization::LanguageChangedEvent().Subscribe(this, &MessageView::RebuildLayout);
}

void MessageView::Initialize(std::string dateText, std::string labelTerm, Sprite photoSprite,
                             Sprite blurred, bool special) {
    _special = special;
    SetDate(std::move(dateText));
    SetLabel(std::move(labelTerm));
    SetPhoto(std::move(photoSprite));
    SetBlurred(std::move(blurred));
}

void MessageView::SetLock(bool locked) {
    // An ordinary message stays uncovered even when its saved state says locked; `_special` must
    // therefore be set by Initialize before this is called.
    const bool covered = locked && _special;
    padlock->SetActive(covered);
    hotLabel->SetActive(covered);
    if (blurredPhoto) blurredPhoto->SetActive(covered);
}

void MessageView::SetDate(std::string text) {
    if (date) date->SetText(std::move(text));
}

void MessageView::SetLabel(std::string term) {
    if (label) label->SetTerm(std::move(term));
    RebuildLayout();
}

void MessageView::SetPhoto(Sprite sprite) {
    if (photo) photo->SetSprite(std::move(sprite));
}

void MessageView::SetBlurred(Sprite sprite) {
    if (blurredPhoto) blurredPhoto->SetSprite(std::move(sprite));
}

void MessageView::RebuildLayout() {
    for (const Ref<Node>& holder : messageHolder) holder->RebuildLayout();
}

void ChatView::Describe(Fields& fields) {
    _photos.Describe(fields);
    fields.Add("messageTemplate", messageTemplate).Add("messagesHolder", messagesHolder);
    fields.Add("scrollRect", scrollRect).Add("canvasGroup", canvasGroup);
    fields.Add("placeholder", placeholder);
}

void ChatView::Clear() {
    messagesHolder->DestroyChildren();
    // The refs point at the rows just destroyed, and the next row's index is taken from this size.
    _messages.clear();
    placeholder->SetActive(true);
}

void ChatView::AddMessage(const config::MessageData& data, DateTime received) {
    auto& row = Instantiate<MessageView>(messageTemplate, *messagesHolder);
    row.Initialize(ToShortDateString(received), data.messageKey, _photos.GetPhoto(data.photo),
                   _photos.GetBlurred(data.photo), data.isSpecial);
    Localization::LanguageChangedEvent().Subscribe(
        &row, [&row, received] { row.SetDate(ToShortDateString(received)); });
    // Taken before the row is appended: the first row gets 0, the third 2, matching its place in
    // `_messages`.
    const int index = static_cast<int>(_messages.size());
    row.MessageClickedEvent.Subscribe(this, [this, index] { OpenPhotoViewEvent.Raise(index); });
    _messages.emplace_back(row);
    placeholder->SetActive(false);
    StartRoutine(ForceScrollDown());
}

void ChatView::UnlockMessage(int index, bool unlocked) {
    if (index >= 0 && index < std::ssize(_messages)) _messages[index]->SetLock(!unlocked);
}

Routine ChatView::ForceScrollDown() {
    // A routine started by a tap would otherwise resume before the old rows are gone.
    co_await EndOfFrame();
    co_await NextFrame();
    scrollRect->Content().RebuildLayout();
    scrollRect->StopMovement();
    scrollRect->SetNormalizedPosition(0);
    // Comes last, so the list is not seen before it is laid out and scrolled.
    Show();
}

}
