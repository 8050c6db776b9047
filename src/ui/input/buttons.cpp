/*
 * Gives buttons their answers to presses and locks. Repeating, springy and scene-opening buttons
 * act on pointer or selection events, the grey look is set through SetEnabled, and tab contents
 * follow their toggles. What lasts beyond one event, such as a routine or a tween, is stopped
 * before its successor starts.
 */
#include "ui/input/buttons.h"

#include "engine/scene/scenes.h"

namespace quorral::ui {

void LockLook::Describe(Fields& fields) {
    fields.Add("normalMaterial", normalMaterial).Add("disabledMaterial", disabledMaterial);
    fields.Add("normalColor", normalColor).Add("disabledColor", disabledColor);
}

void GrayscaleButton::Describe(Fields& fields) {
    fields.Add("button", button).Add("images", images).Add("labels", labels);
    _look.Describe(fields);
    fields.Operation<bool>("SetEnabled", [this](bool value) { SetEnabled(value); });
}

void GrayscaleButton::SetEnabled(bool isEnabled) {
    button->SetInteractable(isEnabled);
    for (const Ref<Image>& image : images) image->SetMaterial(_look.MaterialFor(isEnabled));
    for (const Ref<Label>& label : labels) label->SetColor(_look.ColorFor(isEnabled));
}

void RepeatButton::Describe(Fields& fields) {
    Button::Describe(fields);
    fields.Add("repeatingInterval", repeatingInterval);
    fields.Add("repeatingDelayTime", repeatingDelayTime).Signal("onHoldClick", OnHoldClick);
}

void RepeatButton::OnStateChanged(SelectionState state) {
    Button::OnStateChanged(state);
    // Each change of state ends the running repeat, so leaving Pressed is enough to stop it.
    _repeating.Stop();
    if (state != SelectionState::Pressed) return;
    _repeating = CallRepeating(repeatingDelayTime, repeatingInterval, [this] {
        // The button may be locked while it is held, so this is asked anew at each repeat.
        if (IsInteractable()) OnHoldClick.Raise();
    });
}

void ScaleButtonAnimation::Describe(Fields& fields) {
    fields.Add("durationScale", durationScale).Add("durationUnscale", durationUnscale);
    fields.Add("targetScale", targetScale);
}

void ScaleButtonAnimation::OnPointerDown(const PointerEvent&) {
    // A new press may interrupt the growth after the last one, so it starts from full size.
    GetNode().SetScale(1);
    ScaleTo(targetScale, durationScale);
}

void ScaleButtonAnimation::OnDeactivated() {
    // The release does not reach a button that its own press has hidden.
    if (_shrunk) ScaleTo(1, 0);
}

void ScaleButtonAnimation::ScaleTo(float scale, float duration) {
    _shrunk = scale != 1;
    // Both directions drive the same scale, so the old tween must end before the next starts.
    _tweeAnimation.Kill();
    _tweeAnimation = Scale(this, scale, duration).SetEase(Ease::InOutSine);
}

void SceneOpenButton::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields.Add("sceneName", sceneName);
}

void SceneOpenButton::OnPointerUp(const PointerEvent& event) {
    Selectable::OnPointerUp(event);
    if (!IsInteractable()) return;
    // Locked before loading, so that a second tap cannot load the scene again.
    SetInteractable(false);
    Scenes().UnloadedEvent.Subscribe(this, &SceneOpenButton::OnSceneUnloaded);
    Scenes().Load(sceneName, SceneMode::Additive);
}

void SceneOpenButton::OnSceneUnloaded(const std::string& name) {
    // Another scene's unloading must not unlock this button.
    if (name != sceneName) return;
    LogInfo("OnSceneUnloaded");
    SetInteractable(true);
    Scenes().UnloadedEvent.Unsubscribe(this);
}

void TabsManager::OnStarted() {
    for (const Tab& tab : tabs) {
        // Sets the state at the start, since the subscription acts only on later changes.
        tab.content->SetActive(tab.toggle->IsOn());
        tab.toggle->ValueChangedEvent.Subscribe(
            this, [content = tab.content](bool on) { content->SetActive(on); });
    }
}

}
