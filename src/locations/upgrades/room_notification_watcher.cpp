/*
 * Recounts all girls of the current location at creation, on every wallet update and on every
 * location switch, since either can change what is affordable.
 */
#include "locations/upgrades/room_notification_watcher.h"

namespace quorral::locations {

void RoomNotificationWatcher::OnCreated() {
    using Self = RoomNotificationWatcher;
    UpdateIndicator();
    _quorralWallet->WalletUpdated.Subscribe(this, &Self::UpdateIndicator);
    _locationController->LocationSwitchedEvent.Subscribe(this, &Self::UpdateIndicator);
}

void RoomNotificationWatcher::UpdateIndicator() {
    int count = 0;
    for (int i = 0; i < _locationController->GetGirlsCount(); ++i) count += CanUpgrade(i);
    ShowCount(count);
}

bool RoomNotificationWatcher::CanUpgrade(int girlIndex) const {
    const int completed = _locationController->CountTotalCompletedSteps(girlIndex);
    // The completed count doubles as the index of the next step: with 4 steps, a count of 4 has no
    // next step and so needs no price.
    if (completed >= _locationController->GetStepsCount(girlIndex)) return false;
    const int price = _upgradePriceProvider->EvaluatePrice(
        girlIndex, completed, _locationController->CurrentLocationId());
    return _quorralWallet->GetCurrency(CurrencyType::Money) >= price;
}

}
