/*
 * Decides how far a roll goes and credits what the reached tile pays. The draw weighs the six
 * tiles ahead of the pin, using the object's own copy of the ring, whose hairdryer weights can
 * drop to zero. A reward is first recorded as owed and later credited through ApplyReward, or
 * through PayUnpaidRewards if the roll never got that far. Both ways end in Credit, which picks
 * the wallet by reward type.
 */
#include "events/frozen_girls/board_manager.h"

#include "core/util/list_extensions.h"
#include "core/wallet/income.h"
#include "events/frozen_girls/frozen_girls_event_wallet.h"
#include "events/frozen_girls/frozen_girls_manager.h"

namespace quorral::events::frozen_girls {
namespace {

using enum RewardType;

/// In ring order. The board's template is drawn to match.
constexpr std::array<TileWeight, BoardManager::TilesCount> Tiles{{
    {Hairdryers, 3, 2}, {Coins, 5000, 15}, {None, 0, 50},      {Coins, 1000, 5},
    {Hairdryers, 3, 2}, {None, 0, 50},     {Coins, 1000, 15},  {None, 0, 50},
    {None, 0, 50},      {Dice, 3, 5},      {Hairdryers, 3, 2}, {None, 0, 50},
    {Coins, 2500, 15},  {Energy, 10, 5},   {Hairdryers, 3, 2}, {None, 0, 50},
    {Dice, 1, 5},       {None, 3, 50},     {Hairdryers, 3, 2}, {Dice, 3, 5},
    {None, 0, 50},      {Energy, 10, 15},  {Hairdryers, 3, 2}, {Coins, 5000, 15},
    {None, 0, 50},      {None, 0, 50},     {Dice, 2, 5},
}};

constexpr int WarmedGirlIds[] = {1, 2};
constexpr int HairdryersCutOffPoints = 400;

template <class WalletType, class Currency>
void Pay(Currency currency, int amount) {
    CreditIncome<WalletType>(currency, amount, "dice_board");
}

void Credit(RewardType item, int amount) {
    using EventCurrency = FrozenGirlsEventCurrencyType;
    switch (item) {
        case None: return;
        case Coins: return Pay<QuorralWallet>(CurrencyType::Money, amount);
        case Energy: return Pay<QuorralWallet>(CurrencyType::Energy, amount);
        case Hairdryers: return Pay<FrozenGirlsEventWallet>(EventCurrency::Hairdryer, amount);
        case Dice: return Pay<FrozenGirlsEventWallet>(EventCurrency::Dice, amount);
    }
}

}

BoardManager::BoardManager() : _tiles(Tiles) {
    UpdateHairDryersAvailability();
}

// Adds up the points of the listed girls, counting a girl without progress as zero: 250 and 150
// reach the limit of 400. The weights are not restored afterwards, so the change lasts as long as
// this object.
void BoardManager::UpdateHairDryersAvailability() {
    int points = 0;
    for (const int id : WarmedGirlIds) {
        const auto* girl = _frozenGirlsManager->GetGirlProgress(id);
        if (girl) points += girl->pointsAmount;
    }
    if (points < HairdryersCutOffPoints) return;
    for (auto& tile : _tiles) {
        if (tile.item == Hairdryers) tile.weight = 0;
    }
}

int BoardManager::GetTileStep(int currentPosition) {
    // Checked again before each draw, because the girls may have gained points since the board was
    // made.
    UpdateHairDryersAvailability();
    return StepForRoll(currentPosition, Random().Range(0, 100));
}

int BoardManager::StepForRoll(int currentPosition, int roll) const {
    std::vector<int> weights;
    for (int step = MinStep; step <= MaxStep; ++step) {
        // The ring wraps here. From tile 25 the steps 1 to 6 look at tiles 26, 0, 1, 2, 3 and 4,
        // with the weights 5, 2, 15, 50, 5 and 2. They add up to 79, so a roll of 90 exceeds them
        // and takes the random step.
        weights.push_back(_tiles.at((currentPosition + step) % TilesCount).weight);
    }
    const auto index = WeightedIndex(weights, roll);
    return index ? MinStep + *index : Random().Range(MinStep, MaxStep);
}

const TileWeight* BoardManager::GetReward(int index) const {
    return index >= 0 && index < TilesCount ? &_tiles[index] : nullptr;
}

void BoardManager::ApplyReward(int index) const {
    if (const auto* tile = GetReward(index)) Credit(tile->item, tile->amount);
}

Debt BoardManager::OweReward(int index) const {
    const auto* tile = GetReward(index);
    if (!tile || tile->item == None) return {};
    // The type is stored as its number and cast back in PayUnpaidRewards, so reordering RewardType
    // would change what existing saves are owed.
    return {UnpaidRewardKey, static_cast<int>(tile->item), tile->amount};
}

void BoardManager::PayUnpaidRewards() {
    for (const OwedReward& owed : TakeUnpaid(UnpaidRewardKey)) {
        Credit(static_cast<RewardType>(owed.kind), owed.amount);
    }
}

}
