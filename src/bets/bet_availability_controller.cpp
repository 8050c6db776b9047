#include "bets/bet_availability_controller.h"

#include "core/windows/windows_manager.h"
#include "engine/host/stored_settings.h"

namespace quorral::bets {

BetAvailabilityController::BetAvailabilityController(int targetLocation, int targetUpgradesCount)
    : _targetLocation(targetLocation),
      _targetUpgradesCount(targetUpgradesCount),
      _active(GetStoredSettings().GetInt(BetsAvailabilityKey) != 0) {
    OnUpgradeCompleted();
    _locationController->UpgradeCompletedEvent.Subscribe(
        this, &BetAvailabilityController::OnUpgradeCompleted);
}

void BetAvailabilityController::OnUpgradeCompleted() {
    if (_active) return;
    if (_locationController->CountLocationCompletedSteps(_targetLocation) < _targetUpgradesCount) {
        return;
    }
    _active = true;
    GetStoredSettings().SetInt(BetsAvailabilityKey, 1);
    GetStoredSettings().Save();
    ManagersHolder::GetManager<WindowsManager>().Open(UnlockedWindowName);
    BetsAvailableEvent.Raise();
}

}
