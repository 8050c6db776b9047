// One frozen girl's page: the ice that is left round her, and her thermometer.
#pragma once

#include "engine/ui/label.h"
#include "engine/ui/slider.h"

namespace quorral::events::frozen_girls {

class Thermometer : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// The hairdryer shows while the mercury rises. Empty when `immediately`.
    Sequence SetValue(int value, bool immediately);
    void SetMax(int max) { slider->SetMaxValue(static_cast<float>(max)); }

private:
    void OnBuilt() override { hairDryer->SetScale(unScaleValue); }

    Ref<Slider> slider;
    Ref<Label> valueLabel;
    std::string valueTemplate = "{0}/{1}";
    float valueChangeDuration = 0.3f;
    Ref<Node> hairDryer;
    float scaleDuration = 0.2f;
    float scaleValue = 1;
    float unScaleDuration = 0.1f;
    float unScaleValue = 0;

    int _latestValue = 0;
};

class FrozenGirlView : public Behaviour {
public:
    void Describe(Fields& fields) override;

    int GirlId() const { return girlId; }
    void SetMaxPoints(int points);
    /// Answers the thermometer's sequence.
    Sequence SetPoints(int points, bool immediately);
    /// Melts that many points off the whole ice.
    void UpdateIce(int value, bool immediately);

    /// With every animated change of her points.
    Event<> WarmedEvent;

private:
    static constexpr float MeltDuration = 0.3f;

    int girlId = 0;
    Ref<Slider> ice;
    Ref<Thermometer> thermometer;
};

}
