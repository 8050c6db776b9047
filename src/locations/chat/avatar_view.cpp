/*
 * Answers taps on a girl's avatar and words the hint for a chat that is closed. The avatar's
 * online state decides which of its two events a tap raises; the hint view then tells from the
 * girl's location what is still to be done. The two classes don't call each other, so whoever owns
 * them must join the offline event to ShowInfo.
 */
#include "locations/chat/avatar_view.h"

namespace quorral::locations::photo_chat {
namespace {

constexpr float HintFadeDuration = 0.5f;
constexpr float HintMoveDuration = 1.5f;
// Counted from the start of the hint: the fade-out runs from 1.1 to 1.6 seconds, so the text is
// still drifting when it begins to vanish.
constexpr float HintFadeOutTime = 1.1f;

}

void AvatarView::Describe(Fields& fields) {
    // An avatar may come without a photo or a label, which is why their setters test for them.
    fields.Optional("photo", photo).Add("border", border).Add("status", status);
    fields.Optional("localizedLabel", localizedLabel).Add("toggle", toggle);
    fields.Add("notificationIndicator", notificationIndicator).Add("scaleDuration", scaleDuration);
    fields.Add("scaleValue", scaleValue).Add("unScaleValue", unScaleValue);
    fields.Add("onlineColor", onlineColor).Add("offlineColor", offlineColor);
    fields.Add("offlineTint", offlineTint);
}

void AvatarView::Initialize(Sprite sprite, const std::string& term) {
    SetPhoto(std::move(sprite));
    SetLocalizedLabel(term);
    toggle->ValueChangedEvent.Subscribe(this, &AvatarView::OnValueChanged);
}

void AvatarView::SetPhoto(Sprite sprite) {
    if (photo) photo->SetSprite(std::move(sprite));
}

void AvatarView::SetLocalizedLabel(const std::string& term) {
    if (!localizedLabel) return;
    localizedLabel->SetTerm(term);
    // An empty term hides the label altogether.
    localizedLabel->SetActive(!term.empty());
}

void AvatarView::Activate(bool on) {
    // With a notification, OnValueChanged would run and raise ChatSelectedEvent for a selection
    // made by code.
    toggle->SetOnWithoutNotify(on);
    Animate(on);
}

void AvatarView::Animate(bool on) {
    Scale(this, on ? scaleValue : unScaleValue, scaleDuration);
}

void AvatarView::SetOnlineStatus(bool online) {
    _online = online;
    status->SetColor(online ? onlineColor : offlineColor);
    border->SetActive(online);
    if (photo) photo->SetColor(online ? Color{} : offlineTint);
}

void AvatarView::OnValueChanged(bool on) {
    // The avatar of a closed chat does not grow when tapped.
    if (_online) Activate(on);
    // Switching off raises nothing; switching on raises exactly one of the two events.
    if (on) (_online ? ChatSelectedEvent : OfflineChatClickedEvent).Raise();
}

void OfflineChatView::Describe(Fields& fields) {
    fields.Add("label", label).Add("changeEndPosition", changeEndPosition);
    fields.Add("changeCanvasGroup", changeCanvasGroup);
    fields.Add("currentRoomTextTemplate", currentRoomTextTemplate);
    fields.Add("nextRoomTextTemplate", nextRoomTextTemplate);
}

void OfflineChatView::ShowInfo(int chatId, const std::string& girlNameKey) {
    const int locationId = _locationController->GetLocationId(chatId);
    const std::string name = Localization::Localize(girlNameKey);
    // With 3 as the highest location, a girl of location 3 asks for an upgrade, while one of
    // location 5 names room 5.
    if (locationId == _locationController->MaxLocationId()) {
        label->SetTerm(currentRoomTextTemplate, name);
    } else {
        label->SetTerm(nextRoomTextTemplate, locationId, name);
    }
    // An earlier hint has left the node at its end position or on the way there.
    GetNode().SetPosition(_startPosition);
    // Otherwise the old fade-out would go on and hide the new hint early.
    _sequence.Kill();
    _sequence = NewSequence()
                    .Append(Fade(changeCanvasGroup, 1, HintFadeDuration))
                    .Join(Move(this, changeEndPosition, HintMoveDuration))
                    .Insert(HintFadeOutTime, Fade(changeCanvasGroup, 0, HintFadeDuration));
}

}
