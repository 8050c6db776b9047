#include "rewards/calendar/calendar_button.h"

#include "core/save/stored_flags.h"
#include "slot_machine/screen/slot_machine_view.h"

namespace quorral::rewards::calendar {

void CalendarButtonVisibilityChecker::Describe(Fields& fields) {
    fields.Add("puzzleButton", puzzleButton).Add("slotMachineView", slotMachineView);
}

void CalendarButtonVisibilityChecker::OnCreated() {
    using Self = CalendarButtonVisibilityChecker;
    _calendarButtonActivated = GetStoredFlag(CalendarButtonActivatedKey);
    ApplyVisibility();
    _networkTimeProvider->DateUpdatedEvent.Subscribe(this, &Self::ApplyVisibility);
    slotMachineView->AnimationCompletedEvent.Subscribe(this, &Self::OnSpinPresented);
}

void CalendarButtonVisibilityChecker::OnSpinPresented() {
    if (_calendarButtonActivated || !_tutorialManager->IsCompleted(tutorial::SlotMachine)) return;
    _calendarButtonActivated = true;
    StoreFlag(CalendarButtonActivatedKey, true);
    _windowsManager->Open("RewardCalendarUnlockedWindow");
    ApplyVisibility();
}

void CalendarButtonVisibilityChecker::ApplyVisibility() {
    SetActive(_calendarButtonActivated);
    puzzleButton->SetActive(_calendarButtonActivated);
}

void CalendarNotificationWatcher::OnCreated() {
    using Self = CalendarNotificationWatcher;
    Recount();
    _calendarManager->CalendarRestoredEvent.Subscribe(this, &Self::Recount);
    _calendarManager->CalendarTimerActivatedEvent.Subscribe(this, &Self::Recount);
    // A new week is announced only once, and the network may confirm its date later.
    _networkTimeProvider->DateUpdatedEvent.Subscribe(this, &Self::Recount);
}

}
