/*
 * Checks the completed steps on construction and after each upgrade until the target is reached,
 * then stores the unlock and announces it.
 */
#include "bets/bet_availability_controller.h"

#include "core/save/stored_flags.h"
#include "core/windows/windows_manager.h"

namespace quorral::bets {

BetAvailabilityController::BetAvailabilityController(int targetLocation, int targetUpgradesCount)
    : _targetLocation(targetLocation),
      _targetUpgradesCount(targetUpgradesCount),
      _active(GetStoredFlag(BetsAvailabilityKey)) {
    // Covers steps completed earlier. Nobody can have subscribed to BetsAvailableEvent yet, so
    // whoever creates this must also ask Active().
    OnUpgradeCompleted();
    _locationController->UpgradeCompletedEvent.Subscribe(
        this, &BetAvailabilityController::OnUpgradeCompleted);
}

void BetAvailabilityController::OnUpgradeCompleted() {
    if (_active) return;
    // With the default target of 4, three steps return here and the fourth unlocks.
    if (_locationController->CountLocationCompletedSteps(_targetLocation) < _targetUpgradesCount) {
        return;
    }
    // Set before the window and the event, so that an upgrade reported meanwhile stops at the
    // first check.
    _active = true;
    StoreFlag(BetsAvailabilityKey, true);
    ManagersHolder::GetManager<WindowsManager>().Open(UnlockedWindowName);
    BetsAvailableEvent.Raise();
}

}
