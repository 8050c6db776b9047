/*
 * Runs the start tutorial as a chain of handlers, each of which waits for one player action, moves
 * the saved container on and subscribes to the next action. The container's current step id
 * decides which components are shown. Steps therefore have to be hidden before the container moves
 * and shown after it.
 */
#include "locations/walkthrough/quorral_tutorial.h"

#include "engine/base/log.h"

namespace quorral::locations {

void QuorralTutorial::Describe(Fields& fields) {
    fields.Add("locationView", locationView).Add("upgradeButton", upgradeButton);
    fields.Add("tutorialSteps", tutorialSteps).Add("photoChatButton", photoChatButton);
    fields.Add("roomButton", roomButton).Add("slotButton", slotButton);
}

void QuorralTutorial::HideAllComponents() {
    ui::HideSteps(tutorialSteps);
}

void QuorralTutorial::ActivateStepComponents(bool active) {
    ui::ShowStep(tutorialSteps, _tutorialContainer->StepId(), active);
}

void QuorralTutorial::OnStarted() {
    HideAllComponents();
    _tutorialContainer = _tutorialManager->GetTutorial(tutorial::Start);
    // A finished tutorial only needs the upgrade button enabled; nothing is subscribed.
    if (_tutorialContainer->Completed()) {
        upgradeButton->SetEnabled(true);
        return;
    }
    LogInfo("{}", _tutorialContainer->StepId());
    ActivateStepComponents(true);
    locationView->ScrollSnap().SelectionPageChangedEvent.Subscribe(this,
                                                                   &QuorralTutorial::OnPageChanged);
    Once(_tutorialContainer->TutorialCompletedEvent, &QuorralTutorial::HideAllComponents);
}

void QuorralTutorial::Once(EventBase& event, Handler handler) {
    event.Listen(this, [this, &event, handler] {
        // Unsubscribing comes first, so that a subscription the handler makes to the same event is
        // not removed with this one.
        event.Unsubscribe(this);
        (this->*handler)();
    });
}

void QuorralTutorial::Advance() {
    // Hides by the current step id; after MoveNext the id would name the next step and the old
    // components would stay visible. Showing the new step is left to the caller, as some wait for
    // a later event.
    ActivateStepComponents(false);
    _tutorialContainer->MoveNext();
}

void QuorralTutorial::OnPageChanged(int page) {
    HorizontalScrollSnap& pager = locationView->ScrollSnap();
    // Other pages, and changes while swiping is off, leave the subscription in place for a later
    // try.
    if (page != 0 || !pager.IsSwipeEnabled()) return;
    pager.SelectionPageChangedEvent.Unsubscribe(this);
    Advance();
    ActivateStepComponents(true);
    // Swiping is blocked to hold the pager on the first page while the upgrade is offered.
    locationView->BlockSwipe(true);
    upgradeButton->SetEnabled(true);
    upgradeButton->Appear();
    Once(locationView->OnUpgradeButtonClicked, &QuorralTutorial::OnTrainingOffered);
}

void QuorralTutorial::OnTrainingOffered() {
    Advance();
    ActivateStepComponents(true);
    Once(locationView->OnUpgradeStarted, &QuorralTutorial::OnTrainingStarted);
}

void QuorralTutorial::OnTrainingStarted() {
    // The button stays disabled through the training, until OnChatOpened enables it again.
    upgradeButton->SetEnabled(false);
    Advance();
    Once(locationView->OnUpgradeCompleted, &QuorralTutorial::OnTrainingCompleted);
}

void QuorralTutorial::OnTrainingCompleted() {
    // Shows the step that OnTrainingStarted moved to but left hidden during the training.
    ActivateStepComponents(true);
    Once(photoChatButton->ValueChangedEvent, &QuorralTutorial::OnChatOpened);
}

void QuorralTutorial::OnChatOpened() {
    Advance();
    ActivateStepComponents(true);
    _tutorialContainer->StepTriggeredEvent.Subscribe(this, &QuorralTutorial::OnStepTriggered);
    upgradeButton->SetEnabled(true);
}

void QuorralTutorial::OnStepTriggered(const std::string& stepId) {
    // Other steps triggered in the meantime are ignored, and the subscription goes on waiting.
    if (stepId != "back_to_location") return;
    _tutorialContainer->StepTriggeredEvent.Unsubscribe(this);
    ActivateStepComponents(true);
    Once(roomButton->SwitchedOnEvent, &QuorralTutorial::OnBackInRoom);
}

void QuorralTutorial::OnBackInRoom() {
    Advance();
    ActivateStepComponents(true);
    // Both events are awaited at once, since the player may go for an upgrade or the slot machine
    // first.
    Once(locationView->OnUpgradeButtonClicked, &QuorralTutorial::OnDialogOffered);
    Once(slotButton->SwitchedOnEvent, &QuorralTutorial::OnSlotMachineOpened);
}

void QuorralTutorial::OnDialogOffered() {
    Advance();
    Once(locationView->OnUpgradeCompleted, &QuorralTutorial::OnDialogCompleted);
}

}
