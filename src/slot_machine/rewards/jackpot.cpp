/*
 * Flies won jackpot symbols to a meter and pays coins for each full meter. The end of a flight
 * credits the wallet, the wallet's update moves the slider, and the slider's arrival triggers a
 * check of the meter. While the wallet holds at least one full meter, the check pays coins and is
 * repeated after the payout. Once less than that is left, it releases the callbacks of the wins
 * credited so far, so a win's callback waits for the payouts it caused.
 */
#include "slot_machine/rewards/jackpot.h"

#include "locations/progress/location_controller.h"
#include "slot_machine/rewards/winnings.h"
#include "ui/rewards/payout.h"

namespace quorral::slot_machine {
namespace {

// The payout check runs when the slider arrives, so this also delays the coins and the callbacks.
constexpr float MeterDuration = 0.2f;

}

void SlotMachineJackpotAnimation::Describe(Fields& fields) {
    fields.Add("reactionIcon", reactionIcon).Add("reactionsHolder", reactionsHolder);
    fields.Add("startPosition", startPosition).Add("scaleDuration", scaleDuration);
    fields.Add("scaleValue", scaleValue).Add("unScaleValue", unScaleValue);
    fields.Add("maxInstanceCount", maxInstanceCount);
    fields.Add("instanceCreationInterval", instanceCreationInterval);
    fields.Add("arrivalClip", arrivalClip);
    _flight.Describe(fields);
}

Sequence SlotMachineJackpotAnimation::ShowValueAnimation(int progressValue, Action callback,
                                                         Debt debt) {
    ++_playing;
    SetActive(true);
    const Vec2 start = startPosition->WorldPosition();
    const Ref<Node> startIcon = _flight.PlaceMarker(*reactionIcon, GetNode(), start);

    const Sequence sequence = NewSequence();
    float time = 0;
    // Only the icons are capped, while the credit below is for the whole value. With the default
    // fields a win of 12 sends 5 icons, at 0, 0.3, 0.6, 0.9 and 1.2, and leaves `time` at 1.5,
    // when the start marker goes.
    for (int i = 0; i < std::min(progressValue, maxInstanceCount); ++i) {
        sequence.Insert(time, ShowReactionRewardAnimation(start, reactionIcon->GetNode()));
        time += instanceCreationInterval;
    }
    // A pause may pay the win before its icons land; the meter may release it from then on.
    const auto win = _wins.emplace_back(std::make_shared<Win>(std::move(callback)));
    // The lambda holds its own shared pointer to the win, which stays valid when other wins make
    // `_wins` grow or shrink. The flag is set before the credit, because the credit's wallet
    // update leads to the release.
    const Action credit = ui::OweUntilPause(*this, [=] {
        win->credited = true;
        CreditWin(CurrencyType::Jackpot, progressValue);
        debt.Paid();
    });
    return sequence.CallAt(time, [startIcon] { startIcon->Destroy(); })
        .Insert(time, Scale(reactionIcon, scaleValue, scaleDuration))
        .Append(Scale(reactionIcon, unScaleValue, scaleDuration))
        .Call([this] { SetActive(--_playing > 0); })
        .Call(credit);
}

void SlotMachineJackpotAnimation::InvokeCallback() {
    // The callbacks run only after the list has been cleaned up, since one of them may start a new
    // win and add to `_wins`. Wins that are still flying stay in the list.
    std::vector<Action> released;
    std::erase_if(_wins, [&](const std::shared_ptr<Win>& win) {
        if (win->credited) released.push_back(win->callback);
        return win->credited;
    });
    for (const Action& callback : released) callback();
}

Sequence SlotMachineJackpotAnimation::ShowReactionRewardAnimation(Vec2 start,
                                                                  ui::FlightTarget target) {
    return _flight.Fly(*this, *reactionIcon, *reactionsHolder, start, target).Call([this] {
        _audioManager->Play(arrivalClip);
    });
}

void JackpotView::Describe(Fields& fields) {
    fields.Add("slider", slider).Add("valueLabel", valueLabel).Add("valueTemplate", valueTemplate);
    fields.Add("jackpotRewardAnimation", jackpotRewardAnimation);
    fields.Add("slotMachineJackpotAnimation", slotMachineJackpotAnimation);
}

void JackpotView::OnCreated() {
    _wallet->WalletUpdated.Subscribe(this, &JackpotView::OnWalletUpdated);
    // The size must be known before the first update, which shows it and later divides by it. That
    // update also pays a meter that was already full when the view was created.
    UpdateMaxValue();
    OnWalletUpdated(CurrencyType::Jackpot);
}

void JackpotView::OnWalletUpdated(CurrencyType currency) {
    if (currency != CurrencyType::Jackpot) return;
    UpdateValue();
    UpdateView();
}

void JackpotView::UpdateMaxValue() {
    _maxValue = _locationController->MaxLocationId() * 4 + 6;
    slider->SetMaxValue(static_cast<float>(_maxValue));
}

void JackpotView::UpdateValue() {
    // Clamped because it only feeds the display; the payout reads the unclamped amount from the
    // wallet.
    _currentValue = _wallet->GetCurrency(CurrencyType::Jackpot).ToIntClamped();
}

void JackpotView::UpdateView() {
    const int shown = std::min(_maxValue, _currentValue);
    valueLabel->SetText(FormatText(valueTemplate, shown, _maxValue));
    Animate(slider, &Slider::Value, &Slider::SetValue, static_cast<float>(shown), MeterDuration)
        .OnComplete([this] { CheckMeter(); });
}

void JackpotView::CheckMeter() {
    if (_paying) return;
    // Rounds down. With a meter of 10 and 23 symbols, 2 meters are paid, 20 symbols are taken and
    // 3 stay.
    const BigInt fullMeters = _wallet->GetCurrency(CurrencyType::Jackpot) / _maxValue;
    if (fullMeters <= 0) return slotMachineJackpotAnimation->InvokeCallback();

    // The symbols leave the wallet in the step in which the coins arrive, so that no save holds
    // both or neither; symbols that are won meanwhile stay.
    const auto emptyMeter = [wallet = Ref(*_wallet), symbols = fullMeters * _maxValue] {
        wallet->DecreaseCurrency(CurrencyType::Jackpot, symbols);
    };
    const auto checkAgain = [this] {
        _paying = false;
        CheckMeter();
    };
    // Set before the payout starts, so that wallet updates during it cannot pay the same symbols
    // twice. Callbacks are held back as well until `checkAgain` clears it.
    _paying = true;
    jackpotRewardAnimation->Show(fullMeters * GetJackpotRewardValue(), {this, checkAgain},
                                 {&*_wallet, emptyMeter});
}

int JackpotView::GetJackpotRewardValue() const {
    return _locationController->MaxLocationId() * 2000 + 20000;
}

}
