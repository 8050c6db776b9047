/*
 * Turns pointer events into the look of a control, and into clicks and on/off values. The pointer
 * handlers just record whether the control is held and the pointer inside; UpdateState derives the
 * state from that and reports it when it changes. Toggle adds a value that shows and hides nodes,
 * and works with its group so that switching one on first switches off the one that was on.
 */
#include "engine/ui/button.h"

namespace quorral::inline engine {

void Selectable::Describe(Fields& fields) {
    fields.Add("interactable", interactable).Add("graphics", graphics);
    fields.Add("pressedColor", pressedColor);
    fields.Operation<bool>("SetInteractable", [this](bool value) { SetInteractable(value); });
}

void Selectable::OnBuilt() {
    PointerHandler::OnBuilt();
    UpdateState();
}

bool Selectable::IsInteractable() const {
    return interactable && PointerHandler::IsInteractable();
}

void Selectable::SetInteractable(bool value) {
    interactable = value;
    UpdateState();
}

void Selectable::OnPointerDown(const PointerEvent& event) {
    // A press that is not primary, or that comes while the control cannot be used, clears both
    // flags, so returning with the pointer does not show it pressed.
    _held = _inside = event.primary && IsInteractable();
    UpdateState();
}

void Selectable::OnPointerUp(const PointerEvent&) {
    _held = false;
    UpdateState();
}

void Selectable::OnPointerExit() {
    // The hold is kept, so coming back before release shows the control pressed again.
    _inside = false;
    UpdateState();
}

void Selectable::OnPointerReturn() {
    _inside = true;
    UpdateState();
}

void Selectable::OnDeactivated() {
    // Without this the control could still count as held when it is next activated.
    _held = false;
    UpdateState();
}

void Selectable::UpdateState() {
    // Disabled outranks a press, and follows the control's own flag, not what the base class adds
    // in IsInteractable.
    const SelectionState state = !interactable      ? SelectionState::Disabled
                                 : _held && _inside ? SelectionState::Pressed
                                                    : SelectionState::Normal;
    // The new state is stored before the call, so a handler that leads back here with the same
    // state does not repeat it.
    if (std::exchange(_state, state) != state) OnStateChanged(state);
}

void Selectable::OnStateChanged(SelectionState state) {
    for (const Ref<Graphic>& graphic : graphics) {
        const Color tint = state == SelectionState::Pressed ? pressedColor : Color();
        // The tint takes over the graphic's present alpha, so a state change does not undo a fade.
        graphic->SetColor(tint.WithAlpha(graphic->Alpha()));
        graphic->SetMaterial(state == SelectionState::Disabled ? Material::Grayscale
                                                               : Material::Normal);
    }
}

void Button::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields.Signal("onClick", ClickedEvent);
}

void Button::OnClick(const PointerEvent& event) {
    if (event.primary && IsInteractable()) ClickedEvent.Raise();
}

void ToggleGroup::Describe(Fields& fields) {
    fields.Add("allowSwitchOff", allowSwitchOff);
}

Toggle* ToggleGroup::ActiveToggle() const {
    // Empty references are passed over, and null means that no toggle is on.
    const auto on = std::ranges::find_if(_toggles, [](const auto& it) { return it && it->IsOn(); });
    return on == _toggles.end() ? nullptr : on->Get();
}

void Toggle::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields.Add("isOn", isOn).Optional("group", group).Add("whenOn", whenOn).Add("whenOff", whenOff);
    fields.Signal("onValueChanged", ValueChangedEvent);
    fields.Signal("onSwitchedOn", SwitchedOnEvent).Signal("onSwitchedOff", SwitchedOffEvent);
    fields.Operation<bool>("SetOn", [this](bool on) { SetOn(on); });
}

void Toggle::OnBuilt() {
    Selectable::OnBuilt();
    // Passes the field to its own setter to register with the group that the template gave.
    SetGroup(group);
    ShowValue();
}

void Toggle::SetGroup(Ref<ToggleGroup> value) {
    // Leaving comes first, so that joining the same group again does not find this toggle as the
    // one already on.
    if (group) std::erase_if(group->_toggles, [this](const auto& it) { return !it || it == this; });
    group = value;
    if (!group) return;
    // Must come before joining, for the same reason. If the group already has a toggle on, this
    // one goes off without raising events.
    isOn = isOn && !group->ActiveToggle();
    group->_toggles.emplace_back(this);
    ShowValue();
}

void Toggle::OnClick(const PointerEvent& event) {
    // In a group that does not allow switching off, a click on the toggle that is on does nothing.
    const bool mustStayOn = isOn && group && !group->allowSwitchOff;
    if (event.primary && IsInteractable() && !mustStayOn) SetOn(!isOn);
}

void Toggle::Set(bool on, bool notify) {
    if (isOn == on) return;
    if (on && group) {
        // The old toggle goes off before isOn is set here; otherwise the search could find this
        // toggle. Its events therefore come first, at a moment when neither of the two is on.
        if (Toggle* old = group->ActiveToggle()) old->Set(false, notify);
    }
    isOn = on;
    // The nodes are switched before the events, so listeners find them up to date.
    ShowValue();
    if (!notify) return;
    ValueChangedEvent.Raise(on);
    (on ? SwitchedOnEvent : SwitchedOffEvent).Raise();
}

void Toggle::ShowValue() {
    for (const Ref<Node>& node : whenOn) node->SetActive(isOn);
    for (const Ref<Node>& node : whenOff) node->SetActive(!isOn);
}

}
