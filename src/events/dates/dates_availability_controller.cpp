#include "events/dates/dates_availability_controller.h"

#include "engine/host/stored_settings.h"

namespace quorral::events::dates {
namespace {

void StoreFlag(std::string_view key, bool value) {
    GetStoredSettings().SetInt(key, value ? 1 : 0);
    GetStoredSettings().Save();
}

}

DatesAvailabilityController::DatesAvailabilityController(Event<>& upgradeCompleted)
    : _active(GetStoredSettings().GetInt(DatesAvailabilityKey) != 0),
      _opened(GetStoredSettings().GetInt(DatesOpenedKey) != 0) {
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
    if (_active || !CheckIsActive()) return;
    _active = true;
    StoreFlag(DatesAvailabilityKey, true);
    OnDatesAvailable.Raise();
}

}
