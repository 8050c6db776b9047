/*
 * The hint moves through three stages: it waits for the slot machine's tutorial, then watches the
 * wallet for energy reaching zero, then waits for the room button to be switched on. Each stage
 * subscribes or arms the next, and completion is saved so that later runs stop in OnCreated.
 */
#include "locations/walkthrough/back_to_room_tutorial.h"

#include "engine/base/log.h"

namespace quorral::locations {

void BackToRoomTutorial::Describe(Fields& fields) {
    fields.Add("tutorialId", tutorialId).Add("tutorialComponents", tutorialComponents);
    fields.Add("roomButton", roomButton);
}

void BackToRoomTutorial::ActivateComponents(bool active) {
    for (const auto& component : tutorialComponents) component->SetActive(active);
}

void BackToRoomTutorial::CompleteTutorial() {
    ActivateComponents(false);
    _completed = true;
    _dataSaver->PutData(tutorialId, true);
}

void BackToRoomTutorial::OnCreated() {
    using Self = BackToRoomTutorial;
    ActivateComponents(false);
    _completed = _dataSaver->GetData(tutorialId, false);
    if (_completed) return;
    _tutorialManager->TutorialCompletedEvent.Subscribe(this, &Self::OnTutorialCompleted);
    roomButton->ValueChangedEvent.Subscribe(this, &Self::OnRoomButtonClicked);
}

void BackToRoomTutorial::OnTutorialCompleted(const std::string& id) {
    if (id != SlotMachineTutorialId) return;
    // The wallet is watched only from here on, so energy that ran out earlier does not count by
    // itself.
    _wallet->WalletUpdated.Subscribe(this, &BackToRoomTutorial::OnWalletUpdated);
    _tutorialManager->TutorialCompletedEvent.Unsubscribe(this);
}

void BackToRoomTutorial::OnWalletUpdated(CurrencyType currency) {
    // The wallet subscription outlives completion, so _completed has to keep the hint from
    // returning.
    if (currency != CurrencyType::Energy || _completed) return;
    const bool empty = _wallet->GetCurrency(CurrencyType::Energy) == 0;
    // If energy goes from 0 to 5, the hint hides but _active stays set, and opening the room still
    // completes the tutorial.
    _active |= empty;
    ActivateComponents(empty);
}

void BackToRoomTutorial::OnRoomButtonClicked(bool value) {
    if (!_active || !value) return;
    _active = false;
    LogInfo("COMPLETE ROOM TUTORIAL");
    roomButton->ValueChangedEvent.Unsubscribe(this);
    CompleteTutorial();
}

}
