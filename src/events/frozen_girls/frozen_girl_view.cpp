/*
 * Shows one girl's points twice over: as ice that is still left and as mercury that has risen.
 * SetPoints drives both, and its immediate form jumps to the state without an animation or an
 * event. SetMaxPoints has to come first, because both sliders are reckoned against their maximum.
 */
#include "events/frozen_girls/frozen_girl_view.h"

namespace quorral::events::frozen_girls {

void Thermometer::Describe(Fields& fields) {
    fields.Add("slider", slider).Add("valueChangeDuration", valueChangeDuration);
    fields.Add("valueLabel", valueLabel).Add("valueTemplate", valueTemplate);
    fields.Add("hairDryer", hairDryer).Add("scaleDuration", scaleDuration);
    fields.Add("scaleValue", scaleValue).Add("unScaleDuration", unScaleDuration);
    fields.Add("unScaleValue", unScaleValue);
}

Sequence Thermometer::SetValue(int value, bool immediately) {
    _latestValue = value;
    // Points can run past the full scale, so the level stops there: at a maximum of 50, 53 points
    // show as 50 of 50.
    const float level = std::min(static_cast<float>(value), slider->MaxValue());
    valueLabel->SetText(FormatText(valueTemplate, level, slider->MaxValue()));
    if (immediately) {
        slider->SetValue(level);
        return {};
    }
    // While the button is held the sequences overlap, and only the last puts the hairdryer away.
    const auto putAway = [=, this](float scale) {
        // `value` is this sequence's own copy, while `_latestValue` is read as it plays. If 5 was
        // set while the sequence for 4 still ran, the one for 4 leaves the hairdryer alone.
        if (value == _latestValue) hairDryer->SetScale(scale);
    };
    return NewSequence()
        .Append(Scale(hairDryer, scaleValue, scaleDuration))
        .Append(Animate(slider, &Slider::Value, &Slider::SetValue, level, valueChangeDuration))
        .Append(Animate(scaleValue, unScaleValue, unScaleDuration, putAway));
}

void FrozenGirlView::Describe(Fields& fields) {
    fields.Add("girlId", girlId).Add("ice", ice).Add("thermometer", thermometer);
    fields.Signal("onWarmed", WarmedEvent);
}

void FrozenGirlView::SetMaxPoints(int points) {
    ice->SetMaxValue(static_cast<float>(points));
    thermometer->SetMax(points);
}

Sequence FrozenGirlView::SetPoints(int points, bool immediately) {
    UpdateIce(points, immediately);
    // Showing the stored points when the screen opens is no warming, so it stays silent.
    if (!immediately) WarmedEvent.Raise();
    return thermometer->SetValue(points, immediately);
}

void FrozenGirlView::UpdateIce(int value, bool immediately) {
    // The ice runs against the points: of 50, 20 points leave 30.
    const float left = ice->MaxValue() - static_cast<float>(value);
    if (immediately) return ice->SetValue(left);
    Animate(ice, &Slider::Value, &Slider::SetValue, left, MeltDuration);
}

}
