/*
 * Shows the running coach bonus and, for the nurse, gives bets back. The first view opens or
 * closes its panel on the bonus event and refreshes the timer and icon while a bonus runs. The
 * second notes the bet when a spin is announced, takes a fall of its currency as the sign that the
 * bet was taken, and then asks the coach for a bonus. A refund is recorded as a debt at once and
 * credited when its pop-up's time is over.
 */
#include "slot_machine/screen/coach_bonus_views.h"

#include "core/wallet/owed_currency.h"
#include "ui/rewards/payout.h"
#include "ui/widgets/texts.h"

namespace quorral::slot_machine {

void SlotMachineBonusView::Describe(Fields& fields) {
    fields.Add("panelAnimation", panelAnimation).Add("timerLabel", timerLabel);
    fields.Add("bonusIcon", bonusIcon).Add("bonusIconsAtlas", bonusIconsAtlas);
}

void SlotMachineBonusView::OnCreated() {
    using secret_room::config::BonusDescriptions;
    _bonusDescriptions = _configManager->GetConfig<BonusDescriptions>(BonusDescriptions::Key);
    // The event reports only changes, so a bonus that is already running has to be shown here.
    if (_bonusManager->BonusActive()) panelAnimation->Show();
    _bonusManager->BonusActivatedEvent.Subscribe(
        this, [this](bool active) { active ? panelAnimation->Show() : panelAnimation->Hide(); });
}

void SlotMachineBonusView::FixedUpdate() {
    if (!_bonusManager->BonusActive()) return;
    timerLabel->SetText(ui::CountdownText(_bonusManager->BonusExpirationDate() - DateTime::Now()));
    // Looked up at each step, so the icon follows a change of bonus; a type without a description
    // leaves the last icon in place.
    if (const auto* description = _bonusDescriptions.Find(_bonusManager->BonusType())) {
        bonusIcon->SetSprite(bonusIconsAtlas.GetSprite(description->bonusIcon));
    }
}

void NurseBonusView::Describe(Fields& fields) {
    fields.Add("currencyType", currencyType).Add("coachType", coachType);
    fields.Add("bonusLabel", bonusLabel).Add("bonusTextTemplate", bonusTextTemplate);
    fields.Add("scaleDuration", scaleDuration).Add("scaleValue", scaleValue);
    fields.Add("scaleEase", scaleEase).Add("unScaleDuration", unScaleDuration);
    fields.Add("unScaleValue", unScaleValue).Add("unScaleEase", unScaleEase);
    fields.Add("moveDuration", moveDuration).Add("moveYPosition", moveYPosition);
    fields.Add("fadeDuration", fadeDuration).Add("fadeInValue", fadeInValue);
    fields.Add("fadeOutValue", fadeOutValue).Add("visibilityInterval", visibilityInterval);
}

void NurseBonusView::OnCreated() {
    // Taken once, before any pop-up moves the label, as each pop-up starts from here.
    _startBonusLabelPosition = bonusLabel->GetNode().Position();
    _currentCurrencyValue = _wallet->GetCurrency(currencyType);
    _wallet->WalletUpdated.Subscribe(this, &NurseBonusView::OnWalletUpdated);
    // A spin is announced before its bet is taken.
    _slotMachine->StateUpdatedEvent.Subscribe(this, [this](SlotMachineState state) {
        if (state == SlotMachineState::Spinning) _currentBet = _slotMachine->CurrentBet();
    });
}

void NurseBonusView::OnWalletUpdated(CurrencyType type) {
    if (type != currencyType) return;
    const BigInt amount = _wallet->GetCurrency(currencyType);
    // Stores the new amount on every update, even with no bonus running, so that the next
    // comparison is with the latest one. From 100 to 95 is a drop; the refund back to 100 is a
    // rise and so cannot set off another refund.
    const bool dropped = std::exchange(_currentCurrencyValue, amount) > amount;
    if (!dropped || !_bonusManager->IsBonusRunning(coachType)) return;
    if (_bonusManager->GetCoach(coachType)->GetBonus() > 0) Refund(_currentBet);
}

void NurseBonusView::Refund(int bet) {
    SetLabel(bet);
    // The debt is made while the lambda is built, before the pop-up starts, and is marked as paid
    // in the same step as the credit.
    const Action pay = ui::OweUntilPause(*this, [=, this, debt = OweCurrency(currencyType, bet)] {
        _wallet->IncreaseCurrency(currencyType, bet);
        debt.Paid();
    });
    // On a clock of its own, because the next spin's refund may take the pop-up over.
    NewSequence().Wait(ShowBonus().Duration()).Call(pay);
}

Sequence NurseBonusView::ShowBonus() {
    bonusLabel->GetNode().SetPosition(_startBonusLabelPosition);
    bonusLabel->SetAlpha(fadeInValue);
    _popUp.Kill();
    // The move and the fade start together with the wait, once the label has grown, and the
    // shrinking follows the longest of the three. With the default fields that is 0.5 + 1 + 0.5,
    // so the refund arrives after 2 seconds.
    _popUp = NewSequence()
                 .Append(Scale(scaleValue, scaleDuration, scaleEase))
                 .Append(NewSequence().Wait(visibilityInterval))
                 .Join(MoveY(bonusLabel, moveYPosition, moveDuration))
                 .Join(Fade(bonusLabel, fadeOutValue, fadeDuration))
                 .Append(Scale(unScaleValue, unScaleDuration, unScaleEase));
    return _popUp;
}

Sequence NurseBonusView::Scale(float endValue, float duration, Ease ease) {
    // The base class has to be named, because this method hides the inherited `Scale`.
    return NewSequence().Append(Behaviour::Scale(this, endValue, duration).SetEase(ease));
}

}
