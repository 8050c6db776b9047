// What the symbols pay for a bet of 1, from the configured formulas.
#pragma once

#include "core/records/record.h"
#include "core/registry/managers_holder.h"
#include "slot_machine/spin/slot_machine_item.h"

namespace quorral::slot_machine {
namespace config {

struct SlotMachineReward {
    SlotMachineItem item = SlotMachineItem::Coins;
    /// The base multiplier; {0} is the level.
    std::string formula;
    /// By the number of matching symbols; {0} is the base multiplier.
    std::map<int, std::string> coefficientFormulas;

    void Describe(RecordFields& fields) {
        fields.Add("item", item).Add("formula", formula);
        fields.Add("coefficientFormulas", coefficientFormulas);
    }
};

struct SlotMachineRewards {
    static constexpr auto Key = "slotMachineRewards";

    std::vector<SlotMachineReward> rewards;

    void Describe(RecordFields& fields) { fields.Add("rewards", rewards); }
};

}

class IRewardsProvider : public IManager {
public:
    virtual int GetReward(SlotMachineItem item, int level, int itemsCount) const = 0;
};

class SlotMachineRewardsProvider : public Object, public IRewardsProvider {
public:
    explicit SlotMachineRewardsProvider(config::SlotMachineRewards rewards)
        : _rewards(std::move(rewards)) {}

    /// 0 for a symbol without an entry. Throws for a bad formula or a value that does not fit.
    int GetReward(SlotMachineItem item, int level, int itemsCount) const override;

private:
    config::SlotMachineRewards _rewards;
};

}
