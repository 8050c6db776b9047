/*
 * Draws a slider with marks that light up once the value reaches their thresholds. SetValue moves
 * the slider at once or by an animation and then hands the value to UpdateMarks, which switches
 * each ProgressItem. The maximum has to be set before the value, because the label prints both.
 */
#include "events/dates/progress_bar.h"

namespace quorral::events::dates {

void ProgressItem::Describe(Fields& fields) {
    fields.Add("activationValue", activationValue).Add("activeView", activeView);
    fields.Add("fadeInDuration", fadeInDuration).Add("fadeInValue", fadeInValue);
    fields.Add("fadeOutValue", fadeOutValue).Add("itemIcon", itemIcon);
    fields.Add("inactiveMaterial", inactiveMaterial).Add("activeMaterial", activeMaterial);
}

void ProgressItem::SetActive(bool on) {
    // Back to the faded-out alpha first, so that Pulse has something to fade in from.
    activeView->SetAlpha(fadeOutValue);
    activeView->SetActive(on);
    SetIconActive(on);
    if (on) Pulse();
}

void ProgressItem::Pulse() {
    constexpr float Beat = 0.25f;
    // Two sequences would otherwise scale the same icon at once.
    _scaleAnimation.Kill();
    _scaleAnimation = NewSequence()
                          .Append(Scale(itemIcon, 1.1f, Beat))
                          .Append(Scale(itemIcon, 0.9f, Beat))
                          .Append(Scale(itemIcon, 1, Beat))
                          .Insert(0, Fade(activeView, fadeInValue, fadeInDuration));
}

void ProgressBar::Describe(Fields& fields) {
    fields.Add("progressbar", progressbar).Add("progressLabel", progressLabel);
    fields.Add("progressTextTemplate", progressTextTemplate).Add("progressHolder", progressHolder);
    fields.Add("valueChangeDuration", valueChangeDuration).Add("progressItems", progressItems);
}

void ProgressBar::SetValue(float value, bool immediately) {
    // A slide still running would go on moving the slider against the new value.
    _slide.Kill();
    if (immediately) {
        progressbar->SetValue(value);
        UpdateMarks(value);
    } else {
        _slide = Animate(progressbar, &Slider::Value, &Slider::SetValue, value, valueChangeDuration)
                     .OnComplete([=, this] { UpdateMarks(value); });
    }
    progressLabel->SetTerm(progressTextTemplate.key, value, progressbar->MaxValue());
    UpdateLayout();
}

void ProgressBar::UpdateMarks(float value) {
    // At value 2, marks at 1 and 2 light up and one at 3 goes out. Marks that were already lit
    // pulse again.
    for (const auto& item : progressItems) item->SetActive(value >= item->ActivationValue());
}

}
