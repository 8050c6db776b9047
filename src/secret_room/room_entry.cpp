/*
 * Opens the coaches' room on a click, or slides the key bar in and out while the room is locked,
 * and keeps the badge's count up to date.
 */
#include "secret_room/room_entry.h"

#include "engine/ui/button.h"

namespace quorral::secret_room {

void CoachesRoomButton::Describe(Fields& fields) {
    fields.Add("keysProgressView", keysProgressView).Add("lockView", lockView);
    fields.Add("keysShowDuration", keysShowDuration);
}

void CoachesRoomButton::OnCreated() {
    GetNode().Require<Button>().ClickedEvent.Subscribe(this, &CoachesRoomButton::OnClick);
    // The lock is checked again at each wallet update, so it can disappear while the button is on
    // screen.
    _wallet->WalletUpdated.Subscribe(this, &CoachesRoomButton::ShowLock);
    ShowLock();
    keysProgressView->UpdateValue(false);
}

void CoachesRoomButton::OnClick() {
    if (_secretRoomLocker->Unlocked()) return _windowsManager->Open("CoachesRoomWindow");
    keysProgressView->UpdateValue(false);
    // A new click replaces the running sequence, so an earlier Hide cannot cut the new showing
    // short. With the default durations the bar takes 0.3 s in, 1.5 s waiting and 0.3 s out.
    _showingKeys.Kill();
    _showingKeys = NewSequence()
                       .Append(keysProgressView->Show())
                       .Wait(keysShowDuration)
                       .Append(keysProgressView->Hide());
}

void CoachesRoomNotificationWatcher::OnCreated() {
    ShowCount(_bonusManager->FreeBonusAvailable() && _secretRoomLocker->Unlocked() ? 1 : 0);
}

void CoachesRoomNotificationWatcher::FixedUpdate() {
    if (_secretRoomLocker->Unlocked())
        ShowCountIfChanged(_bonusManager->FreeBonusAvailable() ? 1 : 0);
}

}
