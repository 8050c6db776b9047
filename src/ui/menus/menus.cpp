/*
 * Animates the drop-down menu and draws the tabs of the bottom bar. The menu's toggle opens and
 * closes it, and choosing an option closes it too; both directions share one sequence, so the
 * latest request wins. A tab is redrawn as a whole from two facts, its lock and its toggle,
 * whenever either changes. A tutorial gate sets the lock through SetEnabled.
 */
#include "ui/menus/menus.h"

namespace quorral::ui {

void TopMenuAnimation::Describe(Fields& fields) {
    fields.Add("menuButton", menuButton).Add("options", options);
    fields.Add("contentTransform", contentTransform).Add("background", background);
    fields.Add("scaleDuration", scaleDuration).Add("scaleValue", scaleValue);
    fields.Add("unScaleValue", unScaleValue).Add("scaleEase", scaleEase);
    fields.Add("unScaleEase", unScaleEase).Add("fadeDuration", fadeDuration);
    fields.Add("fadeInValue", fadeInValue).Add("fadeOutValue", fadeOutValue);
}

void TopMenuAnimation::OnCreated() {
    contentTransform->SetScale(unScaleValue);
    background->SetAlpha(fadeOutValue);
    // Inactive as well as transparent while closed; Open activates it before fading it in.
    background->SetActive(false);
    menuButton->ValueChangedEvent.Subscribe(this, [this](bool on) { on ? Open() : Close(); });
    for (const Ref<Button>& option : options) {
        option->ClickedEvent.Subscribe(this, [this] {
            menuButton->SetOn(false);
            // If SetOn has already raised the change event, this second call merely replaces the
            // sequence just started.
            Close();
        });
    }
}

void TopMenuAnimation::Open() {
    // Also drops the callback of an unfinished Close, which would otherwise hide the background of
    // the menu being opened.
    _sequence.Kill();
    _sequence = NewSequence()
                    .Append(Scale(contentTransform, scaleValue, scaleDuration).SetEase(scaleEase))
                    .Call([this] { background->SetActive(true); })
                    .Append(Fade(background, fadeInValue, fadeDuration));
}

void TopMenuAnimation::Close() {
    // Closing may start halfway through opening, so the pending steps of Open must not run on.
    _sequence.Kill();
    _sequence =
        NewSequence()
            .Append(Scale(contentTransform, unScaleValue, scaleDuration).SetEase(unScaleEase))
            .Join(Fade(background, fadeOutValue, fadeDuration))
            .CallAt(fadeDuration, [this] { background->SetActive(false); });
}

void MenuItem::Describe(Fields& fields) {
    // Redraw checks the optional parts before it uses them, so a tab can do without an icon or a
    // label.
    fields.Add("background", background).Optional("checkGraphic", checkGraphic);
    fields.Optional("normalIcon", normalIcon).Optional("selectedIcon", selectedIcon);
    fields.Optional("label", label).Add("selectedColor", selectedColor);
    _look.Describe(fields);
    fields.Operation<bool>("SetEnabled", [this](bool value) { SetEnabled(value); });
}

void MenuItem::OnCreated() {
    if (auto* toggle = GetNode().Get<Toggle>()) {
        toggle->ValueChangedEvent.Subscribe(this, &MenuItem::Redraw);
    }
    // Draws the first state, as the toggle's event comes only with a change; without a toggle the
    // tab counts as off.
    Redraw();
}

void MenuItem::SetEnabled(bool isEnabled) {
    // Kept in a field, so that a later change of the toggle redraws the tab with the same lock.
    _unlocked = isEnabled;
    Redraw();
}

void MenuItem::Redraw() {
    auto* toggle = GetNode().Get<Toggle>();
    const bool isOn = toggle && toggle->IsOn();
    for (const Ref<Image>& image : {background, normalIcon, selectedIcon, checkGraphic}) {
        if (image) image->SetMaterial(_look.MaterialFor(_unlocked));
    }
    if (normalIcon) {
        normalIcon->SetActive(!isOn);
        normalIcon->SetColor(_look.ColorFor(_unlocked));
    }
    if (selectedIcon) selectedIcon->SetActive(isOn);
    // The lock outranks the selection: a tab that is on but locked takes the disabled colour, not
    // selectedColor.
    if (label) label->SetColor(_unlocked && isOn ? selectedColor : _look.ColorFor(_unlocked));
    if (toggle) {
        toggle->SetInteractable(_unlocked);
        toggle->SetEnabled(_unlocked);
    }
}

void TutorialMenuButtonLock::Describe(Fields& fields) {
    TutorialGate::Describe(fields);
    fields.Add("menuItem", menuItem);
}

}
