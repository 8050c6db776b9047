/*
 * Enables the dates button from the steps done now and records its first use. OnStarted builds the
 * availability controller, Refresh sets the menu item, button and pointer from it, and a press
 * either opens the condition window or marks the dates as opened. The window shows the steps done
 * beside the steps required.
 */
#include "events/dates/dates_button.h"

#include "locations/room/location_view.h"

namespace quorral::events::dates {

void DatesButtonLocker::Describe(Fields& fields) {
    fields.Add("menuItem", menuItem).Add("button", button).Add("tutorialView", tutorialView);
    fields.Add("locationView", locationView);
    fields.Operation("UpdateOpenedState", [this] { UpdateOpenedState(); });
}

void DatesButtonLocker::OnStarted() {
    _datesAvailabilityController.emplace(locationView->OnUpgradeCompleted);
    Refresh();
    // At every step rather than at the one announcement: after a reset of the save the stored
    // flag is already up, and the steps must still unlock the button when they are there.
    locationView->OnUpgradeCompleted.Subscribe(this, &DatesButtonLocker::Refresh);
}

void DatesButtonLocker::Refresh() {
    const bool unlocked = _datesAvailabilityController->CheckIsActive();
    menuItem->SetEnabled(unlocked);
    button->SetEnabled(unlocked);
    tutorialView->SetActive(unlocked && !_datesAvailabilityController->Opened());
}

void DatesButtonLocker::OnPointerDown(const PointerEvent&) {
    // The optional is empty until OnStarted fills it, and a press before that is ignored.
    if (!_datesAvailabilityController) return;
    if (!_datesAvailabilityController->CheckIsActive()) {
        return _windowsManager->Open("DatesUnlockConditionWindow");
    }
    // Hidden directly, as no Refresh follows a press; the opened flag then keeps it hidden.
    tutorialView->SetActive(false);
    UpdateOpenedState();
}

void DatesButtonLocker::UpdateOpenedState() {
    auto& dates = _datesAvailabilityController.value();
    if (!dates.Opened()) dates.SetOpened(true);
}

void DatesUnlockConditionWindow::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    fields.Add("conditionLabel", conditionLabel).Add("conditionKey", conditionKey);
}

void DatesUnlockConditionWindow::OnCreated() {
    const int done = _locationController->CountLocationCompletedSteps(
        DatesAvailabilityController::TargetLocation);
    // With two steps done, the term receives 2 and 4.
    conditionLabel->SetTerm(conditionKey.key, done, RequiredUpgradesCount);
}

}
