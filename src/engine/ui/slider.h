// Bars and dials that show a value. The player does not drag them.
#pragma once

#include "engine/ui/image.h"

namespace quorral::inline engine {

/// Stretches `fillRect` over the filled share of its parent or sets the fill amount of
/// `fillImage`, and anchors `handle` at the value.
class Slider : public Component {
public:
    void Describe(Fields& fields) override;

    float Value() const { return value; }
    /// Clamps to the range.
    void SetValue(float newValue);
    float MinValue() const { return min; }
    float MaxValue() const { return max; }
    void SetMinValue(float newMin);
    void SetMaxValue(float newMax);
    float NormalizedValue() const;

    Event<float> ValueChangedEvent;

protected:
    void OnBuilt() override { ShowValue(); }

private:
    void ShowValue();

    float min = 0;
    float max = 1;
    float value = 0;
    Axis axis = Axis::Horizontal;
    Ref<Node> fillRect;
    Ref<Image> fillImage;
    Ref<Node> handle;
};

/// A value from 0 to 1 as the radial fill of an image.
class RadialSlider : public Component {
public:
    void Describe(Fields& fields) override;

    float Value() const { return image->FillAmount(); }
    void SetValue(float value) { image->SetFillAmount(value); }
    void SetOrigin(FillOrigin origin) { image->SetFill(FillMethod::Radial, origin); }

private:
    Ref<Image> image;
};

}
