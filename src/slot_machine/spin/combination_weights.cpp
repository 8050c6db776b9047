/*
 * Turns a roll into the outcome of a spin by laying the weights end to end: first the triples in
 * list order, then the doubles, then the random mix. The caller rolls against Total and passes the
 * number to CombinationFor. An empty answer means the random band, which the caller fills from
 * DrawRandomMix or another table.
 */
#include "slot_machine/spin/combination_weights.h"

#include "core/util/list_extensions.h"

namespace quorral::slot_machine {
namespace {

using enum SlotMachineItem;

std::vector<SlotMachineItem> AllItems() {
    return {Coins, PiggyBank, Energy, Attack, Jackpot, Key, Event, Rose};
}

// The pair is taken out of the list before the third symbol is drawn, so a double cannot turn into
// a triple. The pair stands on the first two reels.
Combination DrawDouble() {
    auto items = AllItems();
    const auto pair = TakeRandomElement(items);
    return {pair, pair, TakeRandomElement(items)};
}

}

// The triples add up to 24 and the total is 99. Rolls 0 to 5 give Coins and 6 to 7 PiggyBank.
CombinationWeights CombinationWeights::Main() {
    return {.winCombinationWeights = {{Coins, 5},
                                      {PiggyBank, 2},
                                      {Attack, 1},
                                      {Jackpot, 5},
                                      {Energy, 2},
                                      {Key, 3},
                                      {Event, 0},
                                      {Rose, 6}},
            .doubleWeight = 35,
            .randomWeight = 40};
}

CombinationWeights CombinationWeights::Tournament() {
    return {.winCombinationWeights = {{Coins, 7},
                                      {PiggyBank, 3},
                                      {Attack, 1},
                                      {Jackpot, 7},
                                      {Energy, 2},
                                      {Key, 3},
                                      {Event, 5},
                                      {Rose, 3}},
            .doubleWeight = 44,
            .randomWeight = 27};
}

int CombinationWeights::Total() const {
    int total = doubleWeight + randomWeight;
    for (const auto& entry : winCombinationWeights) total += entry.weight;
    return total;
}

int CombinationWeights::WeightOf(SlotMachineItem item) const {
    const auto* entry = FindBy(winCombinationWeights, &ItemWeight::item, item);
    return entry ? entry->weight : 0;
}

// An item without an entry is ignored, not added.
void CombinationWeights::SetWeight(SlotMachineItem item, int weight) {
    if (auto* entry = FindBy(winCombinationWeights, &ItemWeight::item, item)) {
        entry->weight = weight;
    }
}

std::optional<Combination> CombinationWeights::CombinationFor(int roll) const {
    if (const auto index = WeightedIndex(winCombinationWeights, roll, &ItemWeight::weight)) {
        return Triple(winCombinationWeights[*index].item);
    }
    // Rolls in the triple bands have already returned. In the main table this covers 25 to 59, as
    // 99 - 40 = 59, and a roll from 60 gives nothing.
    if (roll <= Total() - randomWeight) return DrawDouble();
    return std::nullopt;
}

Combination DrawRandomMix() {
    auto items = AllItems();
    return {TakeRandomElement(items), TakeRandomElement(items), TakeRandomElement(items)};
}

}
