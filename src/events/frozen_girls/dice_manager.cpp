#include "events/frozen_girls/dice_manager.h"

#include "core/network/network_time_provider.h"
#include "core/wallet/income.h"

namespace quorral::events::frozen_girls {

void DiceManager::Initialize(DiceContainer diceContainer) {
    _diceContainer = diceContainer;
    _wallet->WalletUpdated.Subscribe(this, &DiceManager::OnWalletUpdated);
}

void DiceManager::OnWalletUpdated(FrozenGirlsEventCurrencyType currency) {
    if (currency != FrozenGirlsEventCurrencyType::Dice || CurrentDices() != 0) return;
    _diceContainer = {.countDown = DateTime::Today().AddDays(1), .countDownActive = true};
}

void DiceManager::FixedUpdate() {
    if (!_diceContainer.countDownActive || TimeLeft() > TimeSpan::Zero()) return;
    if (!_networkTimeProvider->IsDateHonest()) return;

    _diceContainer.countDownActive = false;
    CreditIncome<FrozenGirlsEventWallet>(FrozenGirlsEventCurrencyType::Dice, TickAmount,
                                         "dice_manager");
}

}
