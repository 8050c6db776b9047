/*
 * Plays a win as one chained sequence in which the wallet is credited part way. Begin ends an
 * earlier showing, resets the look and returns a sequence, to which Show appends the scaling, the
 * sound, the crediting and the hiding. Money is added in one step, energy in increments that share
 * a running total.
 */
#include "ui/rewards/reward_pop_ups.h"

#include "ui/rewards/payout.h"

namespace quorral::ui {

void RewardPopUp::Describe(Fields& fields) {
    fields.Add("content", content).Add("background", background);
    fields.Optional("rewardLabel", rewardLabel).Add("interval", interval);
    fields.Add("scaleDuration", scaleDuration).Add("scaleValue", scaleValue);
    fields.Add("unScaleValue", unScaleValue).Add("fadeDuration", fadeDuration);
    fields.Add("fadeInValue", fadeInValue).Add("fadeOutValue", fadeOutValue);
    fields.Add("rewardAudioClip", rewardAudioClip);
}

void RewardPopUp::OnCreated() {
    Reset();
    SetActive(false);
}

// Nothing in these sequences fades the background out, so without this a second showing would
// begin at fadeInValue.
void RewardPopUp::Reset() {
    content->SetScale(unScaleValue);
    background->SetAlpha(fadeOutValue);
}

// Loops because the callback at the end of a completed showing can start another one here. The
// node is activated after that, since the end of a showing deactivates it.
Sequence RewardPopUp::Begin(const BigInt& amount) {
    while (_showing.IsActive()) _showing.Complete();
    Reset();
    if (rewardLabel) rewardLabel->SetText(amount.ToString());
    SetActive(true);
    _showing = NewSequence().Append(Fade(background, fadeInValue, fadeDuration));
    return _showing;
}

void JackpotRewardAnimation::Show(const BigInt& value, Action callback, Action onCredit) {
    // Captures by copy, because it runs after Show has returned and the caller's value may be
    // gone.
    const auto credit = [=, this] {
        _wallet->IncreaseCurrency(CurrencyType::Money, value);
        onCredit();
    };
    Begin(value)
        .Append(ScaleIn())
        .Call(OweUntilPause(*this, credit))
        .Call([this] { PlayRewardSound(); })
        .Wait(interval)
        .Append(ScaleOut())
        .Call([this] { SetActive(false); })
        .Call(callback);
}

void SlotMachineEnergyAnimation::Describe(Fields& fields) {
    RewardPopUp::Describe(fields);
    fields.Add("energyIcon", energyIcon).Optional("energyIndicator", energyIndicator);
    fields.Add("shakeDuration", shakeDuration).Add("shakeStrength", shakeStrength);
    fields.Add("indicatorScaleDuration", indicatorScaleDuration);
    fields.Add("indicatorScaleValue", indicatorScaleValue);
    fields.Add("indicatorUnScaleValue", indicatorUnScaleValue);
}

Sequence SlotMachineEnergyAnimation::Show(int rewardValue, Action callback, Debt debt) {
    // Joined steps run alongside the one before: the count lasts as long as the shake, and the
    // indicator shrinks together with the content.
    return Begin(rewardValue)
        .Call([this] { LiftIndicator(true); })
        .Append(ScaleIn())
        .Wait(interval)
        .Append(ScaleIndicator(indicatorScaleValue))
        .Call([this] { PlayRewardSound(); })
        .Append(ShakePosition(energyIcon, shakeDuration, {.strength = shakeStrength}))
        .Join(CountEnergy(rewardValue, std::move(debt)))
        .Append(ScaleOut())
        .Join(ScaleIndicator(indicatorUnScaleValue))
        .Call([this] { LiftIndicator(false); })
        .Call([this] { SetActive(false); })
        .Call(callback);
}

Sequence SlotMachineEnergyAnimation::CountEnergy(int rewardValue, Debt debt) {
    // In increments, so that a bet or a purchase made meanwhile is not overwritten.
    const auto creditUpTo = [this, debt, credited = std::make_shared<int>(0)](int count) {
        // Counts of 0, 4, 4 and 10 credit nothing, 4, nothing and 6.
        if (count <= *credited) return;
        const int increment = count - std::exchange(*credited, count);
        _wallet->IncreaseCurrency(CurrencyType::Energy, increment);
        debt.Paid(increment);
    };
    // Both closures share one running total, so the owed call adds just the remainder: 6 of 10
    // when 4 are in, none after a full count.
    return NewSequence()
        .Append(Count(0, rewardValue, shakeDuration, creditUpTo))
        .Call(OweUntilPause(*this, [=] { creditUpTo(rewardValue); }));
}

void SlotMachineEnergyAnimation::LiftIndicator(bool lifted) {
    if (energyIndicator) energyIndicator->SetOverrideSorting(lifted);
}

Tween SlotMachineEnergyAnimation::ScaleIndicator(float scale) {
    return energyIndicator ? Scale(energyIndicator, scale, indicatorScaleDuration) : Tween();
}

}
