// Controls that are pressed: the common base, the button, and the toggle with its group.
#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/input.h"

namespace quorral::inline engine {

enum class SelectionState { Normal, Pressed, Disabled };

/// Its `graphics` are tinted while it is pressed and turn grey while it is not interactable.
class Selectable : public PointerHandler {
public:
    void Describe(Fields& fields) override;

    /// Also false inside a canvas group that is not interactable.
    bool IsInteractable() const override;
    void SetInteractable(bool value);
    SelectionState State() const { return _state; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit() override;
    void OnPointerReturn() override;

protected:
    void OnBuilt() override;
    void OnDeactivated() override;
    virtual void OnStateChanged(SelectionState state);

private:
    void UpdateState();

    bool interactable = true;
    std::vector<Ref<Graphic>> graphics;
    Color pressedColor{0.88f, 0.88f, 0.88f, 1};

    SelectionState _state = SelectionState::Normal;
    bool _held = false;
    bool _inside = false;
};

class Button : public Selectable {
public:
    void Describe(Fields& fields) override;
    void OnClick(const PointerEvent& event) override;

    /// "onClick" in templates.
    Event<> ClickedEvent;
};

class Toggle;

/// Keeps at most one of its toggles on. The old one goes off before the new one goes on.
class ToggleGroup : public Component {
public:
    void Describe(Fields& fields) override;
    Toggle* ActiveToggle() const;

private:
    friend class Toggle;

    /// Whether a tap may switch off the one toggle that is on.
    bool allowSwitchOff = false;
    std::vector<Ref<Toggle>> _toggles;
};

/// Shows the nodes of `whenOn` or of `whenOff`.
class Toggle : public Selectable {
public:
    void Describe(Fields& fields) override;
    void OnClick(const PointerEvent& event) override;

    bool IsOn() const { return isOn; }
    /// Raises ValueChangedEvent when the value changes.
    void SetOn(bool on) { Set(on, true); }
    void SetOnWithoutNotify(bool on) { Set(on, false); }
    void SetGroup(Ref<ToggleGroup> value);

    /// In templates "onValueChanged", "onSwitchedOn" and "onSwitchedOff".
    Event<bool> ValueChangedEvent;
    Event<> SwitchedOnEvent;
    Event<> SwitchedOffEvent;

protected:
    void OnBuilt() override;

private:
    void Set(bool on, bool notify);
    void ShowValue();

    bool isOn = false;
    Ref<ToggleGroup> group;
    std::vector<Ref<Node>> whenOn;
    std::vector<Ref<Node>> whenOff;
};

}
