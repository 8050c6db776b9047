// The bar of a date's steps, with a mark that lights up for each one won.
#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"

namespace quorral::events::dates {

class ProgressItem : public Behaviour {
public:
    void Describe(Fields& fields) override;

    float ActivationValue() const { return activationValue; }
    /// Lights the mark or puts it out; its node stays shown.
    void SetActive(bool on);
    void SetIconActive(bool on) { itemIcon->SetMaterial(on ? activeMaterial : inactiveMaterial); }

private:
    void OnBuilt() override { SetActive(false); }
    void Pulse();

    float activationValue = 0;
    Ref<CanvasGroup> activeView;
    float fadeInDuration = 0.3f;
    float fadeInValue = 1;
    float fadeOutValue = 0;
    Ref<Image> itemIcon;
    Material inactiveMaterial = Material::Grayscale;
    Material activeMaterial = Material::Normal;

    Sequence _scaleAnimation;
};

class ProgressBar : public Behaviour {
public:
    void Describe(Fields& fields) override;

    void SetMaxValue(float value) { progressbar->SetMaxValue(value); }
    /// The label changes at once, and the marks when the bar has arrived.
    void SetValue(float value, bool immediately);
    void UpdateLayout() { progressHolder->RebuildLayout(); }

private:
    void OnActivated() override { UpdateLayout(); }
    void UpdateMarks(float value);

    Ref<Slider> progressbar;
    Ref<Label> progressLabel;
    /// {0} is the value and {1} the maximum.
    Term progressTextTemplate;
    Ref<Node> progressHolder;
    float valueChangeDuration = 0.5f;
    std::vector<Ref<ProgressItem>> progressItems;

    Tween _slide;
};

}
