// The spin button, which is pressed to spin and held for auto-spin, and the way that it sinks.
#pragma once

#include "engine/ui/input.h"

namespace quorral::slot_machine {

/// It must come last among the pointer handlers of its node: the others read `Blocked` as it was
/// before the press started a spin.
class SpinButton : public PointerHandler {
public:
    void Describe(Fields& fields) override;

    bool Blocked() const { return _blocked; }
    void SetBlocked(bool blocked) { _blocked = blocked; }
    bool AutoSpinEnabled() const { return _autoSpinEnabled; }
    void EnableAutoSpin(bool enabled) { _autoSpinEnabled = enabled; }
    bool AutoSpinActive() const { return _autoSpinActive; }
    void StopAutoSpin();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { _holdTimer.Stop(); }

    /// On the press, not on the release.
    Event<> onClick;
    Event<bool> onAutoSpinClick;

private:
    void Update() override;
    void SwitchAutoSpin(bool active);

    float autoSpinDelay = 1;

    bool _blocked = false;
    bool _autoSpinActive = false;
    bool _autoSpinEnabled = true;
    RoutineHandle _holdTimer;
};

class SpinButtonAnimation : public PointerHandler {
public:
    void Describe(Fields& fields) override;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnCreated() override;
    void OnAutoSpinSwitched(bool active);
    void StartPress();
    void EndPress();
    void ShowAutoSpin(bool shown);

    Ref<SpinButton> spinButton;
    Vec2 normalPosition;
    Vec2 autoSpinPosition;
    float startDuration = 0.1f;
    float endDuration = 0.2f;
    float delay = 0.2f;
    Ref<Node> idleStateImage;
    Ref<Node> autoSpinStateImage;

    Sequence _sequence;
    /// Whether the button has locked down in its auto-spin look.
    bool _animationCompleted = false;
};

}
