/*
 * Keeps a value within a range and draws its share of it. Both range setters go through SetValue,
 * which clamps and redraws before it raises the event. Listeners hear only of a value that moved.
 */
#include "engine/ui/slider.h"

namespace quorral::inline engine {

void Slider::Describe(Fields& fields) {
    fields.Add("min", min).Add("max", max).Add("value", value).Add("axis", axis);
    fields.Optional("fillRect", fillRect).Optional("fillImage", fillImage);
    fields.Optional("handle", handle).Signal("onValueChanged", ValueChangedEvent);
}

void Slider::SetValue(float newValue) {
    // The inner max keeps the bounds ordered while min lies above max: min 20 and max 1 give 20.
    newValue = std::clamp(newValue, min, std::max(min, max));
    const bool changed = std::exchange(value, newValue) != newValue;
    ShowValue();
    if (changed) ValueChangedEvent.Raise(value);
}

void Slider::SetMinValue(float newMin) {
    min = newMin;
    SetValue(value);
}

void Slider::SetMaxValue(float newMax) {
    max = newMax;
    SetValue(value);
}

float Slider::NormalizedValue() const {
    return max > min ? Clamp01((value - min) / (max - min)) : 0;
}

void Slider::ShowValue() {
    Vec2 before{0, 0};
    Vec2 after{1, 1};
    // At 0.25 on a horizontal axis, before is (0.25, 0) and after is (0.25, 1), so the handle sits
    // at (0.25, 0.5).
    Along(before, axis) = Along(after, axis) = NormalizedValue();
    if (fillRect) fillRect->SetAnchors({0, 0}, after);
    if (fillImage) fillImage->SetFillAmount(NormalizedValue());
    if (handle) handle->SetAnchors((before + after) / 2, (before + after) / 2);
}

void RadialSlider::Describe(Fields& fields) {
    fields.Add("image", image);
}

}
