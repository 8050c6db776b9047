/*
 * Keeps three parts of the slot screen in step with the game. The energy view follows the wallet
 * for its bar and amount, and polls the energy manager for the countdown. The reward view fades
 * its caption and glow through one shared sequence, and the block button derives its lock from the
 * machine's state and auto-spin together.
 */
#include "slot_machine/screen/slot_widgets.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "ui/widgets/texts.h"

namespace quorral::slot_machine {
namespace {

constexpr int MaxEnergy = EnergyManager::MaxEnergy;
constexpr float EnergyBarDuration = 0.2f;

}

void EnergyView::Describe(Fields& fields) {
    fields.Add("slider", slider).Add("valueLabel", valueLabel).Add("valueTemplate", valueTemplate);
    fields.Add("statusLabel", statusLabel).Add("maxEnergyTemplate", maxEnergyTemplate);
    fields.Add("timerEnergyTemplate", timerEnergyTemplate);
    fields.Add("overflowEnergyTemplate", overflowEnergyTemplate);
}

void EnergyView::OnCreated() {
    _wallet->WalletUpdated.Subscribe(this, [this](CurrencyType currency) {
        if (currency == CurrencyType::Energy) UpdateView();
    });
    // The range is set before the first UpdateView moves the bar within it.
    slider->SetMaxValue(MaxEnergy);
    // Above the maximum it shows an amount, which may grow as long as the wallet allows.
    statusLabel->SetShrinkToFit(true);
    UpdateView();
}

void EnergyView::FixedUpdate() {
    // Whole seconds of any span fit 64 bits, however far the clock has moved.
    const std::int64_t second = _energyManager->TimeLeft().Ticks() / TimeSpan::TicksPerSecond;
    // The text is rebuilt only when the whole second changes, not on every fixed step. While no
    // countdown runs, the short circuit leaves _shownSecond untouched.
    if (_countDownActive && std::exchange(_shownSecond, second) != second) UpdateStatus();
}

void EnergyView::UpdateView() {
    _currentEnergyValue = _wallet->GetCurrency(CurrencyType::Energy).ToIntClamped();
    // Bar and amount stop at the maximum, and the surplus goes to the status label: with 3 above
    // it, the default template gives "+3".
    const int shown = std::min(_currentEnergyValue, MaxEnergy);
    Animate(slider, &Slider::Value, &Slider::SetValue, static_cast<float>(shown),
            EnergyBarDuration);
    valueLabel->SetText(FormatText(valueTemplate, shown, MaxEnergy));
    UpdateStatus();
}

void EnergyView::UpdateStatus() {
    // Recomputed on every update, so the countdown starts when energy drops below the maximum and
    // ends once it is reached.
    _countDownActive = _currentEnergyValue < MaxEnergy;
    if (_countDownActive) {
        statusLabel->SetTerm(timerEnergyTemplate.key, EnergyManager::TickEnergyAmount,
                             ui::CountdownText(_energyManager->TimeLeft()));
    } else if (_currentEnergyValue == MaxEnergy) {
        statusLabel->SetTerm(maxEnergyTemplate.key);
    } else {
        statusLabel->SetText(FormatText(overflowEnergyTemplate, _currentEnergyValue - MaxEnergy));
    }
}

void RewardView::Describe(Fields& fields) {
    fields.Optional("label", label).Add("glowing", glowing).Add("scaleDuration", scaleDuration);
    fields.Add("scaleValue", scaleValue).Add("startScaleValue", startScaleValue);
    fields.Add("scaleEase", scaleEase).Add("fadeDuration", fadeDuration);
    fields.Add("fadeInValue", fadeInValue).Add("fadeOutValue", fadeOutValue);
}

void RewardView::OnCreated() {
    if (label) label->SetAlpha(fadeOutValue);
    glowing->SetAlpha(fadeOutValue);
}

void RewardView::Show(std::string text) {
    if (!label) return LogWarning("[{}] Component {} is NULL", "Show", "label");
    label->SetText(std::move(text));
    // Reset each time, because an earlier Show may have been cut off halfway through its scaling.
    label->GetNode().SetScale(startScaleValue);
    FadeTo(fadeInValue).Join(Scale(label, scaleValue, scaleDuration).SetEase(scaleEase));
}

void RewardView::Hide() {
    FadeTo(fadeOutValue);
}

Sequence RewardView::FadeTo(float alpha) {
    // Show and Hide would otherwise animate the same alpha against each other. The scaling that
    // Show joins to the returned sequence is cancelled with it.
    _sequence.Kill();
    _sequence = NewSequence()
                    .Append(Fade(label, alpha, fadeDuration))
                    .Join(Fade(glowing, alpha, fadeDuration));
    return _sequence;
}

void SlotMachineBlockButton::Describe(Fields& fields) {
    fields.Add("spinButton", spinButton).Add("autoSpinAlpha", autoSpinAlpha);
}

void SlotMachineBlockButton::OnCreated() {
    _slotMachine->StateUpdatedEvent.Subscribe(this, &SlotMachineBlockButton::UpdateLock);
    spinButton->onAutoSpinClick.Subscribe(this, [this](bool active) {
        // Switching off has to update at once, as no state change need follow. Switching on is
        // picked up at the next state change.
        if (!active) UpdateLock();
    });
}

void SlotMachineBlockButton::UpdateLock() {
    const bool autoSpin = spinButton->AutoSpinActive();
    // Auto-spin keeps the lock through the idle pauses between its spins. If it is switched off in
    // mid-spin, a group regains full alpha at once but stays locked until Idle.
    const bool free = _slotMachine->State() == SlotMachineState::Idle && !autoSpin;
    if (auto* group = GetNode().Get<CanvasGroup>()) {
        group->SetInteractable(free);
        group->SetAlpha(autoSpin ? autoSpinAlpha : 1);
    } else {
        GetNode().Require<Selectable>().SetInteractable(free);
    }
}

}
