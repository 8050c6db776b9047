/*
 * Two handlers divide the work: UpdateProgress saves a growing count, and TryShowWindow reads it
 * when the view reports a finished upgrade.
 */
#include "locations/room/rate_us_controller.h"

#include "engine/base/narrow.h"

namespace quorral::locations {

void RateUsController::OnCreated() {
    _counter = _dataStorage->GetData(RateUsCounterKey, 0, [](int count) { return count >= 0; });
    _isShown = _dataStorage->GetData(RateUsWindowShownKey, false);
    if (_isShown) {
        GetNode().Destroy();
        return;
    }
    _locationController->UpgradeCompletedEvent.Subscribe(this, &RateUsController::UpdateProgress);
    locationView->OnUpgradeCompleted.Subscribe(this, &RateUsController::TryShowWindow);
}

void RateUsController::UpdateProgress() {
    _counter = AddClamped(_counter, 1);
    _dataStorage->PutData(RateUsCounterKey, _counter);
}

void RateUsController::TryShowWindow() {
    // Counts 0 to 4 return here; _isShown turns away later upgrades of the same run.
    if (_counter < RequiredCount || _isShown) return;
    _isShown = true;
    // Saved before the window opens, so quitting while it is open still counts as asked.
    _dataStorage->PutData(RateUsWindowShownKey, true);
    _windowsManager->Open("RateUsWindow");
}

}
