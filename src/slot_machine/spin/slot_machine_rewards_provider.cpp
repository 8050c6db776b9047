/*
 * Works out a symbol's multiplier in two steps, the second formula taking the result of the first.
 */
#include "slot_machine/spin/slot_machine_rewards_provider.h"

#include "core/numbers/big_integer_extensions.h"
#include "core/util/list_extensions.h"

namespace quorral::slot_machine {

int SlotMachineRewardsProvider::GetReward(SlotMachineItem item, int level, int itemsCount) const {
    const auto* reward = FindBy(_rewards.rewards, &config::SlotMachineReward::item, item);
    if (!reward) return 0;

    BigInt multiplier = ParseExpression(reward->formula, level);
    // A count without a formula keeps the base multiplier. A base of 2 and a formula that triples
    // it give 6.
    const auto coefficient = reward->coefficientFormulas.find(itemsCount);
    if (coefficient != reward->coefficientFormulas.end()) {
        multiplier = ParseExpression(coefficient->second, multiplier);
    }
    return multiplier.ToInt();
}

}
