/*
 * Runs the walkthrough as a loop: BeginStep sets the buttons, shows the step and waits for its
 * click, then FinishStep hides it, advances the container and begins the next. The step ids tie
 * this code to the tutorial's data, and an id without a branch here is only shown. Progress
 * through the steps is kept, but levels and bonuses start afresh each time an unfinished
 * walkthrough is opened.
 */
#include "secret_room/coaches/coaches_room_tutorial.h"

namespace quorral::secret_room {

void CoachesRoomTutorial::Describe(Fields& fields) {
    fields.Add("tutorialSteps", tutorialSteps).Add("startOkButton", startOkButton);
    fields.Add("freeBonusButton", freeBonusButton).Add("bonusButton", bonusButton);
    fields.Add("upgradeButton", upgradeButton).Add("dossierButton", dossierButton);
    fields.Add("rpsButton", rpsButton).Add("backButton", backButton);
    fields.Add("photoFlyAnimation", photoFlyAnimation);
}

void CoachesRoomTutorial::OnCreated() {
    HideAllSteps();
    _tutorialContainer = _tutorialManager->GetTutorial(tutorial::CoachesRoom);
    if (_tutorialContainer->Completed()) return;

    // Every player goes through the steps from the same state.
    _wallet->SetCurrency(CurrencyType::Snacks, 1);
    // Has to come before the reset, which puts the coaches back to their first level and would
    // leave nothing to count.
    RefundLevels();
    _bonusManager->Reset();
    _tutorialContainer->TutorialCompletedEvent.Subscribe(this, &CoachesRoomTutorial::HideAllSteps);
    // The room itself looks after these two once it has started.
    freeBonusButton->SetInteractable(false);
    // BeginStep turns this one on again at the upgrade step.
    upgradeButton->SetInteractable(false);
    BeginStep();
}

/// Levels can be bought during a walkthrough that is then left unfinished.
void CoachesRoomTutorial::RefundLevels() {
    for (const auto& coach : _bonusManager->GetCoaches()) {
        // A price belongs to the rise out of its level, so a coach at level 3 returns the prices
        // of levels 1 and 2, and one at level 1 returns nothing.
        for (int level = 1; level < coach->Level(); ++level) {
            _wallet->IncreaseCurrency(CurrencyType::Money, coach->GetLevel(level)->price);
        }
    }
}

void CoachesRoomTutorial::BeginStep() {
    const auto reached = [this](const char* id) { return _tutorialContainer->IsStepTriggered(id); };
    // These are worked out from the container on every step, so a walkthrough taken up midway gets
    // the right buttons as well.
    bonusButton->SetInteractable(reached("bonus"));
    dossierButton->SetInteractable(reached("photo"));
    rpsButton->SetInteractable(reached("mini_game"));
    backButton->SetActive(reached("good_luck"));
    ShowCurrentStep(true);

    const std::string step = _tutorialContainer->StepId();
    const auto finish = [this] { FinishStep(); };
    if (step == "start") Once(startOkButton->ClickedEvent, finish);
    if (step == "bonus") Once(bonusButton->ClickedEvent, finish);
    if (step == "photo") Once(dossierButton->ClickedEvent, finish);
    if (step == "mini_game") Once(rpsButton->ClickedEvent, finish);
    if (step == "upgrade") {
        upgradeButton->SetInteractable(true);
        // Only a level that was really bought sends its photo flying.
        Once(upgradeButton->ClickedEvent, [=, this] {
            ShowCurrentStep(false);
            Once(photoFlyAnimation->AnimationCompletedEvent, finish);
        });
    }
}

void CoachesRoomTutorial::FinishStep() {
    // The step is looked up by the container's current id, so it must be hidden before MoveNext
    // changes that id.
    ShowCurrentStep(false);
    _tutorialContainer->MoveNext();
    BeginStep();
}

void CoachesRoomTutorial::Once(Event<>& event, std::function<void()> handler) {
    // The handler runs before the subscription is dropped, so it must not subscribe to the same
    // event again: Unsubscribe would remove that too. Consecutive steps here wait for different
    // buttons.
    event.Subscribe(this, [this, &event, handler] {
        handler();
        event.Unsubscribe(this);
    });
}

void CoachesRoomTutorial::ShowCurrentStep(bool visible) {
    ui::ShowStep(tutorialSteps, _tutorialContainer->StepId(), visible);
}

void CoachesRoomTutorial::HideAllSteps() {
    ui::HideSteps(tutorialSteps);
}

}
