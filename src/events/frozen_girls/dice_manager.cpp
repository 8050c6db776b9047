#include "events/frozen_girls/dice_manager.h"

#include "core/network/network_time_provider.h"
#include "core/wallet/income.h"

namespace quorral::events::frozen_girls {

void DiceManager::Initialize(DiceContainer diceContainer) {
    _diceContainer = diceContainer;
    // A save from before the zone was noted down: the refill falls due at its midnight in the zone
    // of this launch, and stays at that moment whatever the zone does next.
    if (!_diceContainer.utcOffset) _diceContainer.utcOffset = NetworkTimeProvider::UtcOffset();
    _wallet->WalletUpdated.Subscribe(this, &DiceManager::OnWalletUpdated);
    // No play leaves the board without dice and without a refill coming; a save may.
    if (CurrentDices() <= 0 && !_diceContainer.countDownActive) StartCountDown();
}

DateTime DiceManager::DueMoment() const {
    return NetworkTimeProvider::MomentOf(_diceContainer.countDown, _diceContainer.utcOffset);
}

TimeSpan DiceManager::TimeLeft() const {
    return _networkTimeProvider->TimeUntil(DueMoment());
}

void DiceManager::OnWalletUpdated(FrozenGirlsEventCurrencyType currency) {
    if (currency == FrozenGirlsEventCurrencyType::Dice && CurrentDices() == 0) StartCountDown();
}

void DiceManager::StartCountDown() {
    // The midnight of the zone that the dice ran out in, as a moment: a journey east does not
    // bring it forward, and one west does not make a paid refill due again.
    SetDueMoment(_networkTimeProvider->NextMidnight());
    _diceContainer.countDownActive = true;
}

void DiceManager::SetDueMoment(DateTime universal) {
    const TimeSpan offset = NetworkTimeProvider::UtcOffset();
    _diceContainer.countDown = universal.AddClamped(offset);
    _diceContainer.utcOffset = offset;
}

void DiceManager::FixedUpdate() {
    if (!_diceContainer.countDownActive) return;
    // A refill reckoned from a wrong time, as a latest network time seen that was wrong, comes at
    // the next midnight once the network's time is known.
    if (const DateTime due = DueMoment(); _networkTimeProvider->Bounded(due) != due) {
        SetDueMoment(_networkTimeProvider->Bounded(due));
    }
    if (!_networkTimeProvider->HasCome(DueMoment()) || !_networkTimeProvider->IsDateHonest()) {
        return;
    }

    _diceContainer.countDownActive = false;
    CreditIncome<FrozenGirlsEventWallet>(FrozenGirlsEventCurrencyType::Dice, TickAmount,
                                         "dice_manager");
}

}
