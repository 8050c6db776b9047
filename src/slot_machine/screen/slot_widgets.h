// The energy bar, the caption under the reels, and the lock on other controls during a spin.
#pragma once

#include "core/energy/energy_manager.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "slot_machine/screen/spin_button.h"
#include "slot_machine/spin/slot_machine.h"

namespace quorral::slot_machine {

class EnergyView : public Behaviour {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void FixedUpdate() override;
    void UpdateView();
    void UpdateStatus();

    Ref<Slider> slider;
    Ref<Label> valueLabel;
    std::string valueTemplate = "{0}/{1}";
    Ref<Label> statusLabel;
    Term maxEnergyTemplate;
    /// {0} is the energy of a tick and {1} the time to it.
    Term timerEnergyTemplate;
    /// {0} is the energy above the maximum.
    std::string overflowEnergyTemplate = "+{0}";

    int _currentEnergyValue = 0;
    bool _countDownActive = false;
    std::int64_t _shownSecond = 0;
    ManagerReference<QuorralWallet> _wallet;
    ManagerReference<EnergyManager> _energyManager;
};

/// "SlotMachine.RewardView" in templates.
class RewardView : public Behaviour {
public:
    void Describe(Fields& fields) override;

    void Show(std::string text);
    void Hide();

private:
    void OnCreated() override;
    Sequence FadeTo(float alpha);

    Ref<Label> label;
    Ref<Image> glowing;
    float scaleDuration = 0.4f;
    float scaleValue = 1;
    /// What the label grows from.
    float startScaleValue = 1;
    Ease scaleEase = Ease::OutBack;
    float fadeDuration = 0.4f;
    float fadeInValue = 1;
    float fadeOutValue = 0;

    Sequence _sequence;
};

/// Locks the control on its node while the machine turns or auto-spin is on. On a node with a
/// canvas group it locks the group instead, which leaves the controls' own locks alone.
class SlotMachineBlockButton : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void UpdateLock();

    Ref<SpinButton> spinButton;
    /// A group's alpha during auto-spin.
    float autoSpinAlpha = 1;

    ManagerReference<SlotMachine> _slotMachine;
};

}
