// The ring of tiles of the dice board: how far a roll goes, and what a tile pays.
#pragma once

#include <array>

#include "core/registry/managers_holder.h"
#include "core/save/owed_reward.h"

namespace quorral::inline core {
class AnalyticsManager;
}

namespace quorral::events::frozen_girls {

class FrozenGirlsManager;

enum class RewardType { None, Coins, Energy, Hairdryers, Dice };

struct TileWeight {
    RewardType item = RewardType::None;
    int amount = 0;
    /// The chance of landing on the tile.
    int weight = 0;
};

/// Not registered: each board screen makes its own.
class BoardManager {
public:
    static constexpr int TilesCount = 27;
    static constexpr int MinStep = 1;
    static constexpr int MaxStep = 6;
    /// The save holds a roll's reward under this key from the roll until the reward is credited.
    static constexpr auto UnpaidRewardKey = "DiceBoard_UnpaidReward";

    BoardManager();

    /// Takes the hairdryer tiles out of the draw once the girls are warm enough.
    void UpdateHairDryersAvailability();
    /// Draws the step, by the weights of the six tiles ahead.
    int GetTileStep(int currentPosition);
    /// The step that a roll from 0 to 99 gives; a random one when it exceeds their weights.
    int StepForRoll(int currentPosition, int roll) const;

    /// Null outside the board.
    const TileWeight* GetReward(int index) const;
    void ApplyReward(int index) const;
    /// What the tile pays, owed from now on; empty for a tile that pays nothing.
    Debt OweReward(int index) const;
    /// Credits what a roll of a killed game had left to pay.
    static void PayUnpaidRewards();

private:
    std::array<TileWeight, TilesCount> _tiles;
    ManagerReference<FrozenGirlsManager> _frozenGirlsManager;
};

}
