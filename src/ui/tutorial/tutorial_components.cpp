/*
 * Lets nodes react to a tutorial that each component finds by id through its TutorialLink.
 * Followers, gates and the visibility controller read the present state at set-up and also
 * subscribe to the step events, so a step reached earlier counts too. The button works the other
 * way and moves the tutorial on.
 */
#include "ui/tutorial/tutorial_components.h"

#include "engine/ui/canvas.h"

namespace quorral::ui {
namespace {

bool Lists(const std::vector<std::string>& steps, const std::string& stepId) {
    return std::ranges::find(steps, stepId) != steps.end();
}

}

TutorialContainer& TutorialLink::operator*() const {
    if (TutorialContainer* container = _tutorialManager->GetTutorial(tutorialId)) return *container;
    throw std::invalid_argument(fmt::format("There is no tutorial '{}'", tutorialId));
}

void TutorialStepFollower::Describe(Fields& fields) {
    _tutorial.Describe(fields);
    fields.Add("steps", steps);
    fields.Add("showOnTrigger", showOnTrigger).Add("showOnComplete", showOnComplete);
}

void TutorialStepFollower::Follow() {
    using Self = TutorialStepFollower;
    // Follow may run at every activation, and the flag keeps the handlers from being subscribed
    // twice.
    if (!std::exchange(_following, true)) {
        _tutorial->StepTriggeredEvent.Subscribe(this, &Self::OnStepTriggered);
        _tutorial->StepCompletedEvent.Subscribe(this, &Self::OnStepCompleted);
        _tutorial->TutorialCompletedEvent.Subscribe(this, &Self::OnTutorialCompleted);
    }
    // Each handler returns unless its own flag is set, so both can be asked about the current
    // step.
    OnStepTriggered(_tutorial->StepId());
    OnStepCompleted(_tutorial->StepId());
}

void TutorialStepFollower::OnStepTriggered(const std::string& stepId) {
    // Also switches off: with steps "a" and "b", a trigger of "c" passes false.
    if (showOnTrigger) Switch(Lists(steps, stepId) && _tutorial->IsStepTriggered(stepId));
}

void TutorialStepFollower::OnStepCompleted(const std::string& stepId) {
    if (!showOnComplete) return;
    // The last test keeps it off once the whole tutorial is done, even if the final step is
    // listed.
    Switch(Lists(steps, stepId) && _tutorial->IsStepCompleted(stepId) && !_tutorial->Completed());
}

void TutorialComponent::OnCreated() {
    // Hidden first, because Follow switches nothing when neither flag is set.
    SetActive(false);
    Follow();
}

void TutorialCanvasController::Describe(Fields& fields) {
    TutorialStepFollower::Describe(fields);
    fields.Add("canvasOrder", canvasOrder);
}

void TutorialCanvasController::OnActivated() {
    GetNode().Require<Canvas>().SetSortingOrder(canvasOrder);
    // Clears what an earlier activation left before the current step is applied.
    Switch(false);
    Follow();
}

void TutorialCanvasController::Switch(bool on) {
    GetNode().Require<Canvas>().SetOverrideSorting(on);
}

void TutorialButton::Describe(Fields& fields) {
    _tutorial.Describe(fields);
    fields.Add("steps", steps).Add("Enabled", Enabled);
    fields.Operation("CompleteStep", [this] { CompleteStep(); });
}

void TutorialButton::CompleteStep() {
    // The step is read at the press, so a press during an unlisted step does nothing.
    if (Enabled && Lists(steps, _tutorial->StepId())) _tutorial->MoveNext();
}

void TutorialGate::Describe(Fields& fields) {
    _tutorial.Describe(fields);
    fields.Add("targetTutorialStep", targetTutorialStep);
}

void TutorialGate::WatchTargetStep() {
    // This first call may shut the gate; the handlers below pass only true, so they never shut it
    // again.
    SetOpen(_tutorial->Completed() || _tutorial->IsStepCompleted(targetTutorialStep) ||
            _tutorial->IsStepActive(targetTutorialStep));
    _tutorial->StepTriggeredEvent.Subscribe(this, [this](const std::string& stepId) {
        if (stepId == targetTutorialStep) SetOpen(true);
    });
    _tutorial->TutorialCompletedEvent.Subscribe(this, [this] { SetOpen(true); });
}

void TutorialGrayscaleComponent::Describe(Fields& fields) {
    TutorialGate::Describe(fields);
    _look.Describe(fields);
}

void TutorialGrayscaleComponent::EnableComponents(Node& parent, bool active) {
    for (Graphic* graphic : parent.GetAllInChildren<Graphic>()) SetEnabled(active, *graphic);
}

void TutorialGrayscaleComponent::SetEnabled(bool active, Graphic& graphic) const {
    graphic.SetTouchable(active);
    // The lock shows in the colour of a Label and in the material of other graphics.
    if (dynamic_cast<Label*>(&graphic)) {
        graphic.SetColor(_look.ColorFor(active));
    } else {
        graphic.SetMaterial(_look.MaterialFor(active));
    }
}

void TutorialMessage::Describe(Fields& fields) {
    _tutorial.Describe(fields);
    fields.Add("stepId", stepId).Add("label", label);
}

void TutorialVisibilityController::Describe(Fields& fields) {
    _tutorial.Describe(fields);
    fields.Add("stepId", stepId);
    fields.Add("showOnTrigger", showOnTrigger).Add("showOnComplete", showOnComplete);
}

void TutorialVisibilityController::OnStarted() {
    using Self = TutorialVisibilityController;
    SetActive(false);
    // The handlers ask about their own stepId rather than the event's, so they can be called here
    // without an event. A finished tutorial counts as having reached the step.
    OnStepCompleted();
    OnStepTriggered();
    _tutorial->StepCompletedEvent.Subscribe(this, &Self::OnStepCompleted);
    _tutorial->StepTriggeredEvent.Subscribe(this, &Self::OnStepTriggered);
}

void TutorialVisibilityController::OnStepCompleted() {
    if (showOnComplete) SetActive(_tutorial->Completed() || _tutorial->IsStepCompleted(stepId));
}

void TutorialVisibilityController::OnStepTriggered() {
    if (showOnTrigger) SetActive(_tutorial->Completed() || _tutorial->IsStepTriggered(stepId));
}

void TutorialDynamicResizer::Follow() {
    GetNode().SetSize(target->Size());
    // World coordinates, as the two nodes need not share a parent.
    GetNode().SetWorldPosition(target->WorldPosition());
}

}
