/*
 * Draws a location as locked or open and plays the change from one to the other. The owner sets
 * the look through SetLock, while UnlockItem ends by calling SetLock(false) itself, so no further
 * call is needed once its sequence has run.
 */
#include "locations/map/map_item_button.h"

namespace quorral::locations::map {

void MapItemButton::Describe(Fields& fields) {
    fields.Add("id", id).Add("button", button).Add("avatar", avatar);
    fields.Add("padlock", padlock).Add("rays", rays).Add("progressBars", progressBars);
    fields.Add("normalMaterial", normalMaterial).Add("greyscaleMaterial", greyscaleMaterial);
    fields.Add("unlockClip", unlockClip);
}

void MapItemButton::OnCreated() {
    button->ClickedEvent.Subscribe(this, [this] { OnButtonClicked.Raise(); });
    Rest();
    for (int i = 0; i < std::ssize(progressBars); ++i) progressBars[i]->SetValue(ProgressOf(i));
}

float MapItemButton::ProgressOf(int girlIndex) const {
    if (!_locationController->LocationUnlocked(id)) return 0;
    const int steps = _locationController->GetStepsCount(id, girlIndex);
    const int completed = _locationController->CountTotalCompletedSteps(id, girlIndex);
    // A girl without steps counts as finished, which also avoids dividing by zero; 3 of 4 steps
    // give 0.75.
    return steps > 0 ? static_cast<float>(completed) / static_cast<float>(steps) : 1;
}

void MapItemButton::Rest() {
    rays->SetActive(false);
    padlock->SetFrozen(true);
}

void MapItemButton::SetLock(bool locked) {
    padlock->SetActive(locked);
    button->SetInteractable(!locked);
    avatar->SetMaterial(locked ? greyscaleMaterial : normalMaterial);
    for (const auto& bar : progressBars) bar->SetActive(!locked);
}

Sequence MapItemButton::UnlockItem() {
    rays->SetActive(true);
    // If the padlock's own animation ends before the fade below does, it is frozen there and the
    // rays go out early.
    padlock->CompletedEvent.Subscribe(this, &MapItemButton::Rest);
    return NewSequence()
        .Wait(0.1f)
        .Call([this] {
            padlock->SetFrozen(false);
            if (unlockClip) _audioManager->Play(unlockClip);
        })
        .Wait(0.5f)
        .Append(Fade(padlock, 0, 0.4f))
        .Call([this] {
            // A hidden padlock would never reach the end of its animation.
            Rest();
            // Reached 1 second in (0.1 + 0.5 + 0.4); until then the button takes no taps.
            SetLock(false);
        })
        .Wait(0.2f);
}

}
