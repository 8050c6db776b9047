#include "events/frozen_girls/dice_manager.h"

#include "core/analytics/analytics_manager.h"
#include "core/network/network_time_provider.h"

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

    constexpr auto dice = FrozenGirlsEventCurrencyType::Dice;
    _diceContainer.countDownActive = false;
    _analyticsManager->SendProductMovement(ProductAction::Received, dice, "dice_manager");
    _wallet->IncreaseCurrency(dice, TickAmount);
}

}
