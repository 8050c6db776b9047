#include "ui/widgets/info_bubble.h"

namespace quorral::ui {

void BubbleView::Describe(Fields& fields) {
    fields.Add("toggle", toggle).Add("bubble", bubble).Add("scaleDuration", scaleDuration);
    fields.Add("scaleValue", scaleValue).Add("unScaleValue", unScaleValue);
}

void BubbleView::OnCreated() {
    bubble->SetScale(unScaleValue);
    toggle->ValueChangedEvent.Subscribe(
        this, [this](bool on) { Scale(bubble, on ? scaleValue : unScaleValue, scaleDuration); });
}

void InfoBubble::Describe(Fields& fields) {
    fields.Add("toggle", toggle).Add("bubbleTransform", bubbleTransform);
    fields.Add("scaleDuration", scaleDuration).Add("scaleValue", scaleValue);
    fields.Add("scaleEase", scaleEase).Add("unScaleDuration", unScaleDuration);
    fields.Add("unScaleValue", unScaleValue).Add("unScaleEase", unScaleEase);
    fields.Operation("Show", [this] { Show(); }).Operation("Hide", [this] { Hide(); });
}

void InfoBubble::OnCreated() {
    bubbleTransform->SetScale(unScaleValue);
    toggle->SetOnWithoutNotify(false);
    toggle->ValueChangedEvent.Subscribe(this, [this](bool on) { on ? Show() : Hide(); });
}

void InfoBubble::ScaleBubble(float end, float length, Ease ease) {
    _sequence.Kill();
    _sequence = Scale(bubbleTransform, end, length).SetEase(ease);
}

}
