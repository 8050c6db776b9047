// The table of a weighted draw: a band for each triple, one for doubles and one for a random mix.
#pragma once

#include <optional>
#include <vector>

#include "slot_machine/spin/slot_machine_item.h"

namespace quorral::slot_machine {

struct ItemWeight {
    SlotMachineItem item = SlotMachineItem::Coins;
    int weight = 0;
};

struct CombinationWeights {
    /// In the order of their bands.
    std::vector<ItemWeight> winCombinationWeights;
    int doubleWeight = 0;
    int randomWeight = 0;

    static CombinationWeights Main();
    static CombinationWeights Tournament();

    int Total() const;
    int WeightOf(SlotMachineItem item) const;
    void SetWeight(SlotMachineItem item, int weight);

    /// The triple or a random double for a roll below the total; nothing in the random band.
    /// A band includes its upper end, so the first is one wider than its weight.
    std::optional<Combination> CombinationFor(int roll) const;
};

/// Three different symbols.
Combination DrawRandomMix();

}
