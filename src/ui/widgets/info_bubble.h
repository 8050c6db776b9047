// Bubbles that grow while a toggle is on.
#pragma once

#include "engine/ui/button.h"

namespace quorral::ui {

class BubbleView : public Behaviour {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;

    Ref<Toggle> toggle;
    Ref<Node> bubble;
    float scaleDuration = 0.4f;
    float scaleValue = 1;
    float unScaleValue = 0;
};

/// Can also be shown and hidden without its toggle, and changes direction in mid-move.
class InfoBubble : public Behaviour {
public:
    void Describe(Fields& fields) override;

    void Show() { ScaleBubble(scaleValue, scaleDuration, scaleEase); }
    void Hide() { ScaleBubble(unScaleValue, unScaleDuration, unScaleEase); }

private:
    void OnCreated() override;
    void ScaleBubble(float end, float length, Ease ease);

    Ref<Toggle> toggle;
    Ref<Node> bubbleTransform;
    float scaleDuration = 0.4f;
    float scaleValue = 1;
    Ease scaleEase;
    float unScaleDuration = 0.4f;
    float unScaleValue = 0;
    Ease unScaleEase;

    Tween _sequence;
};

}
