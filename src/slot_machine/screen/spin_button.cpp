/*
 * Turns presses on the spin button into single spins or auto-spin, and animates the button to
 * match. A press raises a click and starts a hold timer, which switches auto-spin on when it runs
 * out. The animation runs its own sequence for the press and follows the button's auto-spin event
 * for the final look.
 */
#include "slot_machine/screen/spin_button.h"

#include "engine/scene/screen.h"

namespace quorral::slot_machine {

void SpinButton::Describe(Fields& fields) {
    fields.Add("autoSpinDelay", autoSpinDelay);
    fields.Signal("onClick", onClick).Signal("onAutoSpinClick", onAutoSpinClick);
}

void SpinButton::OnPointerDown(const PointerEvent&) {
    // Checked before _blocked, since the button is blocked while the reels turn and auto-spin must
    // still be stoppable then. Such a press starts no spin.
    if (_autoSpinActive) return SwitchAutoSpin(false);
    if (_blocked) return;
    _holdTimer.Stop();
    // Set before the click is raised: a handler that cannot start a spin calls StopAutoSpin, which
    // has to find this timer to cancel it.
    if (_autoSpinEnabled) _holdTimer = CallAfter(autoSpinDelay, [this] { SwitchAutoSpin(true); });
    onClick.Raise();
}

void SpinButton::StopAutoSpin() {
    _holdTimer.Stop();
    SwitchAutoSpin(false);
}

void SpinButton::Update() {
    if (!_autoSpinActive) return;
    // A hold can begin while the page slides away. Auto-spin locks the tabs, so there would be no
    // way back to the only control that stops it.
    const bool inView = std::abs(GetNode().WorldPosition().x) <= GetScreen().CanvasSize().x / 2;
    if (!inView) StopAutoSpin();
}

void SpinButton::SwitchAutoSpin(bool active) {
    // Set before the event, so that handlers which ask the button for its state get the new one.
    _autoSpinActive = active;
    onAutoSpinClick.Raise(active);
}

void SpinButtonAnimation::Describe(Fields& fields) {
    fields.Add("spinButton", spinButton).Add("normalPosition", normalPosition);
    fields.Add("autoSpinPosition", autoSpinPosition).Add("startDuration", startDuration);
    fields.Add("endDuration", endDuration).Add("delay", delay);
    fields.Add("idleStateImage", idleStateImage).Add("autoSpinStateImage", autoSpinStateImage);
}

void SpinButtonAnimation::OnCreated() {
    ShowAutoSpin(false);
    spinButton->onAutoSpinClick.Subscribe(this, &SpinButtonAnimation::OnAutoSpinSwitched);
}

void SpinButtonAnimation::OnAutoSpinSwitched(bool active) {
    // Following both ways keeps the look true even if the finger lifts just as the hold ends.
    active ? ShowAutoSpin(true) : EndPress();
}

void SpinButtonAnimation::OnPointerDown(const PointerEvent&) {
    // A press during the auto-spin look only clears the flag, so that the release then runs
    // EndPress.
    if (!std::exchange(_animationCompleted, false)) StartPress();
}

void SpinButtonAnimation::OnPointerUp(const PointerEvent&) {
    if (!_animationCompleted) EndPress();
}

void SpinButtonAnimation::StartPress() {
    _sequence.Kill();
    _sequence =
        NewSequence().Append(Move(idleStateImage, normalPosition * 0.75f, startDuration * 0.25f));
    // Without auto-spin to reach, the press ends at three quarters of normalPosition.
    if (spinButton->Blocked() || !spinButton->AutoSpinEnabled()) return;
    _sequence.Join(Move(idleStateImage, autoSpinPosition, startDuration * 0.75f))
        .Wait(delay)
        .Call([this] { ShowAutoSpin(true); });
}

void SpinButtonAnimation::EndPress() {
    // Also drops the pending call of StartPress, which could otherwise show the auto-spin look
    // after the release.
    _sequence.Kill();
    ShowAutoSpin(false);
    _sequence = NewSequence().Append(Move(idleStateImage, normalPosition, endDuration));
}

void SpinButtonAnimation::ShowAutoSpin(bool shown) {
    _animationCompleted = shown;
    idleStateImage->SetActive(!shown);
    autoSpinStateImage->SetActive(shown);
}

}
