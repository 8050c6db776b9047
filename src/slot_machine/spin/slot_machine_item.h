// The symbols on the reels.
#pragma once

#include <array>

namespace quorral::slot_machine {

/// A symbol's value is also the index of its sprite on a reel.
enum class SlotMachineItem { Coins, PiggyBank, Energy, Attack, Jackpot, Key, Event, Rose };

inline constexpr int SlotMachineItemsCount = 8;

/// The left reel first.
using Combination = std::array<SlotMachineItem, 3>;

constexpr Combination Triple(SlotMachineItem item) {
    return {item, item, item};
}

constexpr int CountItems(const Combination& combination, SlotMachineItem item) {
    int count = 0;
    for (const auto shown : combination) count += shown == item ? 1 : 0;
    return count;
}

}
