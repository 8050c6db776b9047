#include "locations/room/rate_us_controller.h"

namespace quorral::locations {

void RateUsController::OnCreated() {
    _counter = _dataStorage->GetData(RateUsCounterKey, 0);
    _isShown = _dataStorage->GetData(RateUsWindowShownKey, false);
    if (_isShown) {
        GetNode().Destroy();
        return;
    }
    _locationController->UpgradeCompletedEvent.Subscribe(this, &RateUsController::UpdateProgress);
    locationView->OnUpgradeCompleted.Subscribe(this, &RateUsController::TryShowWindow);
}

void RateUsController::UpdateProgress() {
    _dataStorage->PutData(RateUsCounterKey, ++_counter);
}

void RateUsController::TryShowWindow() {
    if (_counter < RequiredCount || _isShown) return;
    _isShown = true;
    _dataStorage->PutData(RateUsWindowShownKey, true);
    _windowsManager->Open("RateUsWindow");
}

}
