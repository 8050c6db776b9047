/*
 * Slides the key bar between its two positions and animates its slider to the number of keys held,
 * with the label following the slider.
 */
#include "secret_room/keys_progress_view.h"

namespace quorral::secret_room {

void KeysProgressView::Describe(Fields& fields) {
    fields.Add("slider", slider).Add("progressLabel", progressLabel);
    fields.Add("progressTextTemplate", progressTextTemplate).Add("moveDuration", moveDuration);
    fields.Add("moveStartPosition", moveStartPosition).Add("moveEndPosition", moveEndPosition);
    fields.Add("ease", ease).Add("valueChangeDuration", valueChangeDuration);
}

Sequence KeysProgressView::Move(Vec2 endValue, float duration, Ease moveEase) {
    // The qualified name is needed because this class's own Move hides the inherited one.
    return NewSequence().Append(Behaviour::Move(this, endValue, duration).SetEase(moveEase));
}

Sequence KeysProgressView::UpdateValue(float duration) {
    const auto keys = static_cast<float>(_secretRoomLocker->CurrentKeysAmount().ToIntClamped());
    // Two running changes would both write to the slider.
    _valueChange.Kill();
    _valueChange = NewSequence()
                       .Append(Animate(slider, &Slider::Value, &Slider::SetValue, keys, duration))
                       .OnUpdate([this] { UpdateLabel(); });
    return _valueChange;
}

// Reads the slider rather than the locker, so the number counts along with the bar. The cast drops
// the fraction: 2.7 on the way from 2 to 4 reads 2.
void KeysProgressView::UpdateLabel() {
    progressLabel->SetText(
        FormatText(progressTextTemplate, static_cast<int>(slider->Value()), slider->MaxValue()));
}

}
