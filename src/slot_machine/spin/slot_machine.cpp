/*
 * Runs the money side of a spin: checks and takes the energy, announces each state and turns the
 * drawn symbols into a reward value. The bet is read separately when the energy is taken, when the
 * tournament pool shrinks and when the reward is worked out, so it must stay the same from
 * StartSpin to GetReward.
 */
#include "slot_machine/spin/slot_machine.h"

#include "core/analytics/analytics_manager.h"
#include "engine/base/narrow.h"
#include "slot_machine/spin/slot_machine_rewards_provider.h"

namespace quorral::slot_machine {
namespace {

using Item = SlotMachineItem;

constexpr int RewardLevel = 1;

}

bool SlotMachine::CheckSpinAvailable() const {
    return _wallet->GetCurrency(CurrencyType::Energy) >= _currentBet;
}

bool SlotMachine::StartSpin() {
    if (!CheckSpinAvailable()) return false;
    SetState(SlotMachineState::Spinning);
    _wallet->DecreaseCurrency(CurrencyType::Energy, _currentBet);
    if (_wallet->GetCurrency(CurrencyType::Energy) <= 0) {
        _analyticsManager->SendProductMovement(ProductAction::Spent, CurrencyType::Energy,
                                               "slotmachine");
    }
    return true;
}

SlotMachine::Reward SlotMachine::GetReward() {
    const Combination combination = DrawCombination();
    // The product is formed in 64 bits and narrowed afterwards. Three keys at a bet of 10 give 3 *
    // 10 = 30.
    return {combination, Narrow(std::int64_t{GetMultiplier(combination)} * _currentBet)};
}

int SlotMachine::GetMultiplier(const Combination& combination) const {
    const auto configured = [&](Item item) {
        const int count = CountItems(combination, item);
        return count > 0 ? _rewardsProvider->GetReward(item, RewardLevel, count) : 0;
    };
    if (combination == Triple(Item::Energy)) return configured(Item::Energy);
    if (combination == Triple(Item::Jackpot)) return configured(Item::Jackpot);
    if (combination == Triple(Item::Key) || combination == Triple(Item::Event)) return 3;
    if (combination == Triple(Item::Rose)) return 1;
    // Other mixes pay for their coins and piggy banks, even a single one. Two coins and a jackpot
    // pay the reward for two coins; three attacks pay 0.
    return Narrow(std::int64_t{configured(Item::Coins)} + configured(Item::PiggyBank));
}

void SlotMachine::SetState(SlotMachineState state) {
    _state = state;
    StateUpdatedEvent.Raise(state);
}

// The order is the priority. The tournament is inactive until the tutorial is completed, so a spin
// after the script's end but before completion goes to the main draw.
Combination SlotMachine::DrawCombination() {
    if (const auto scripted = _tutorialProvider.GetSpinResult()) return *scripted;
    if (const auto drawn = _tournamentProvider.GetSpinResult()) return *drawn;
    return _mainProvider->GetSpinResult().value();
}

}
