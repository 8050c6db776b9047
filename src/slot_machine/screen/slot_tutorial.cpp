/*
 * Ties the slot machine's spins to the steps of its tutorial. One component keeps a finished
 * spin's reward callback until the blocking step is completed, and unlocks auto-spin when the
 * tutorial ends. Another decides whether a press on the spin button counts as a step, and a third
 * shows its hint only between spins. The last two follow the slot machine's state changes.
 */
#include "slot_machine/screen/slot_tutorial.h"

#include "core/util/list_extensions.h"

namespace quorral::slot_machine {

void SlotMachineTutorial::Describe(Fields& fields) {
    fields.Add("spinButton", spinButton).Add("blockingSteps", blockingSteps);
    fields.Add("spinButtonImage", spinButtonImage);
    fields.Add("spinButtonNormalSprite", spinButtonNormalSprite);
    fields.Add("spinButtonAutoSpinSprite", spinButtonAutoSpinSprite);
}

void SlotMachineTutorial::OnCreated() {
    Tutorial().TutorialCompletedEvent.Subscribe(this, &SlotMachineTutorial::UpdateSpinButton);
    Tutorial().StepCompletedEvent.Subscribe(this, [this](const std::string& stepId) {
        // Completing a step that does not block must leave a held callback alone.
        if (IsBlocking(stepId)) OnStepCompleted();
    });
    // The tutorial may already be complete when the screen is created, and then no event would set
    // the button.
    UpdateSpinButton();
}

void SlotMachineTutorial::ShowTutorial(Action callback) {
    if (!Tutorial().Completed() && IsBlocking(Tutorial().StepId())) {
        _callback = std::move(callback);
    } else {
        callback();
    }
}

void SlotMachineTutorial::UpdateSpinButton() {
    const bool completed = Tutorial().Completed();
    spinButton->EnableAutoSpin(completed);
    spinButtonImage->SetSprite(completed ? spinButtonAutoSpinSprite : spinButtonNormalSprite);
}

bool SlotMachineTutorial::IsBlocking(const std::string& stepId) const {
    return IndexOf(blockingSteps, stepId) >= 0;
}

TutorialContainer& SlotMachineTutorial::Tutorial() const {
    return *_tutorialManager->GetTutorial(tutorial::SlotMachine);
}

void SpinButtonTutorial::Describe(Fields& fields) {
    fields.Add("spinButton", spinButton).Add("tutorialButton", tutorialButton);
}

void SpinButtonTutorial::OnCreated() {
    _slotMachine->StateUpdatedEvent.Subscribe(this, &SpinButtonTutorial::OnStateUpdated);
}

void SpinButtonTutorial::OnPointerDown(const PointerEvent&) {
    _held = true;
    // A press on a blocked button starts no spin, so it must not count as a step.
    tutorialButton->Enabled = !spinButton->Blocked();
}

void SpinButtonTutorial::OnStateUpdated(SlotMachineState state) {
    if (state != SlotMachineState::Stopping || !_held) return;
    // A finger that stays down would leave the steps one spin behind the scripted symbols.
    tutorialButton->CompleteStep();
    // Stays off until the next press decides again in OnPointerDown.
    tutorialButton->Enabled = false;
}

void SlotMachineTutorialComponent::OnCreated() {
    TutorialComponent::OnCreated();
    _slotMachine->StateUpdatedEvent.Subscribe(this, &SlotMachineTutorialComponent::CheckVisibility);
    CheckVisibility();
}

// Needs a listed step that has been triggered and an idle machine. As the step handlers are
// overridden to do nothing, a step triggered during a spin shows its hint when the state returns
// to Idle.
void SlotMachineTutorialComponent::CheckVisibility() {
    if (!showOnTrigger) return;
    const std::string& stepId = _tutorial->StepId();
    const bool visible = IndexOf(steps, stepId) >= 0 && _tutorial->IsStepTriggered(stepId);
    SetActive(visible && _slotMachine->State() == SlotMachineState::Idle);
}

}
