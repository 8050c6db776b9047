/*
 * Stores once that the required steps were reached and announces it, checking at construction and
 * after each upgrade.
 */
#include "events/dates/dates_availability_controller.h"

#include "core/save/stored_flags.h"

namespace quorral::events::dates {

DatesAvailabilityController::DatesAvailabilityController(Event<>& upgradeCompleted)
    : _active(GetStoredFlag(DatesAvailabilityKey)), _opened(GetStoredFlag(DatesOpenedKey)) {
    // An announcement made here reaches no one, since nothing can subscribe before the constructor
    // ends; Active() tells the owner instead.
    CheckAvailability();
    upgradeCompleted.Subscribe(this, &DatesAvailabilityController::CheckAvailability);
}

bool DatesAvailabilityController::CheckIsActive() const {
    return _locationController->CountLocationCompletedSteps(TargetLocation) >= TargetUpgradesCount;
}

void DatesAvailabilityController::SetOpened(bool opened) {
    _opened = opened;
    StoreFlag(DatesOpenedKey, opened);
}

void DatesAvailabilityController::CheckAvailability() {
    // The stored flag keeps a later launch from announcing again.
    if (_active || !CheckIsActive()) return;
    _active = true;
    StoreFlag(DatesAvailabilityKey, true);
    OnDatesAvailable.Raise();
}

}
