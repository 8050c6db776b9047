/*
 * Leads the player into the event, or to a window about the unlock condition while it is closed,
 * and keeps a badge on the number of dice. One saved flag, set by the first opening, puts the
 * tutorial hand away for good.
 */
#include "events/frozen_girls/frozen_girls_button.h"

namespace quorral::events::frozen_girls {

void FrozenGirlsButton::Describe(Fields& fields) {
    fields.Add("targetLocation", targetLocation).Add("button", button);
    fields.Add("tutorialHand", tutorialHand);
}

bool FrozenGirlsButton::IsHandVisible() const {
    return IsUnlocked() && !_dataSaver->GetData(FrozenGirlsHandVisibilityKey, false);
}

void FrozenGirlsButton::OnStarted() {
    UpdateHand();
    // Reaching a new location can unlock the event while the button is on screen.
    _locationController->LocationSwitchedEvent.Subscribe(this, &FrozenGirlsButton::UpdateHand);
    button->ClickedEvent.Subscribe(this, &FrozenGirlsButton::OnClicked);
}

void FrozenGirlsButton::OnClicked() {
    if (!IsUnlocked()) return _windowsManager->Open("FrozenGirlsUnlockConditionWindow");
    // The flag goes in before UpdateHand, which reads it back to decide whether the hand shows.
    _dataSaver->PutData(FrozenGirlsHandVisibilityKey, true);
    UpdateHand();
    _windowsManager->Open("FrozenGirlsWindow");
}

void DiceBoardNotificationWatcher::OnCreated() {
    ShowDice();
    _wallet->WalletUpdated.Subscribe(this, [this](FrozenGirlsEventCurrencyType currency) {
        if (currency == FrozenGirlsEventCurrencyType::Dice) ShowDice();
    });
}

void DiceBoardNotificationWatcher::ShowDice() {
    ShowCount(_wallet->GetCurrency(FrozenGirlsEventCurrencyType::Dice).ToIntClamped());
}

}
