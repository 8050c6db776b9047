#include "events/frozen_girls/dice_manager.h"

#include <algorithm>

#include "core/network/network_time_provider.h"
#include "core/wallet/income.h"

namespace quorral::events::frozen_girls {

void DiceManager::Initialize(DiceContainer diceContainer) {
    _diceContainer = diceContainer;
    _wallet->WalletUpdated.Subscribe(this, &DiceManager::OnWalletUpdated);
}

void DiceManager::OnWalletUpdated(FrozenGirlsEventCurrencyType currency) {
    if (currency != FrozenGirlsEventCurrencyType::Dice || CurrentDices() != 0) return;
    // The midnight after the dice really ran out, whatever the clock says: one put back first
    // would bring the refill forward.
    const DateTime now = _networkTimeProvider->TrustedNow();
    _diceContainer = {.countDown = now.Date().AddDays(1), .countDownActive = true};
}

void DiceManager::FixedUpdate() {
    if (!_diceContainer.countDownActive) return;
    // The dice ran out by now, so the refill is due at the network's next midnight at the latest,
    // even when it was reckoned from a clock put forward.
    if (const auto network = _networkTimeProvider->NetworkNow()) {
        _diceContainer.countDown = std::min(_diceContainer.countDown, network->Date().AddDays(1));
    }
    if (TimeLeft() > TimeSpan::Zero() || !_networkTimeProvider->IsDateHonest()) return;

    _diceContainer.countDownActive = false;
    CreditIncome<FrozenGirlsEventWallet>(FrozenGirlsEventCurrencyType::Dice, TickAmount,
                                         "dice_manager");
}

}
