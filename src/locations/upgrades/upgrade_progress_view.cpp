/*
 * UpgradeProgressView is a passive row: its owner pushes progress, price and step type into it and
 * listens for its click event. It derives what to show from the slider's maximum, so SetMaxValue
 * has to come before SetProgress.
 */
#include "locations/upgrades/upgrade_progress_view.h"

#include "core/numbers/value_formatter.h"

namespace quorral::locations {

void UpgradeStepView::Describe(Fields& fields) {
    fields.Add("completedView", completedView).Optional("selectedView", selectedView);
}

void UpgradeStep::Describe(Fields& fields) {
    fields.Add("completedView", completedView).Add("statusView", statusView);
}

void UpgradeStep::UpdateState(bool completed) {
    // Completion clears the selection mark; an uncompleted step keeps whatever Select last set.
    if (completed) statusView->SetActive(false);
    completedView->SetActive(completed);
}

void UpgradeProgressView::Describe(Fields& fields) {
    fields.Add("slider", slider).Add("steps", steps);
    fields.Add("completeView", completeView).Add("inProgressView", inProgressView);
    fields.Add("upgradeButton", upgradeButton).Optional("tutorialButton", tutorialButton);
    fields.Add("upgradeButtonRect", upgradeButtonRect).Add("upgradePrice", upgradePrice);
    fields.Add("upgradePriceTextTemplate", upgradePriceTextTemplate);
    fields.Add("nameLabel", nameLabel).Add("avatar", avatar);
    fields.Add("dialogView", dialogView).Add("photoView", photoView);
}

void UpgradeProgressView::OnCreated() {
    upgradeButton->ClickedEvent.Subscribe(this, [this] { UpgradeButtonClickedEvent.Raise(); });
}

void UpgradeProgressView::SetProgress(int value) {
    slider->SetValue(static_cast<float>(value));
    // The maximum is the last step's index: with 4 steps it is 3, so progress 3 still offers a
    // step and 4 means finished.
    const bool complete = static_cast<float>(value) > slider->MaxValue();
    completeView->SetActive(complete);
    inProgressView->SetActive(!complete);
    upgradeButton->SetActive(!complete);
    for (int i = 0; i < std::ssize(steps); ++i) steps[i]->SetCompleted(i <= value);
}

void UpgradeProgressView::SetPrice(int price) {
    upgradePrice->SetText(FormatText(upgradePriceTextTemplate, ToCurrencyString(price)));
    // The button's layout is rebuilt because the new text can differ in width.
    UpdateLayout();
}

void UpgradeProgressView::SetStepType(StepType type) {
    // The two checks are independent, so a type that is neither would hide both views.
    dialogView->SetActive(type == StepType::Dialog);
    photoView->SetActive(type == StepType::Training);
}

void UpgradeProgressView::ActivateComponent(bool active) {
    upgradeButton->SetInteractable(active);
    // The tutorial button is optional in the template, hence the check.
    if (tutorialButton) tutorialButton->Enabled = active;
}

}
