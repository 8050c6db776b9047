// The arithmetic of a raid: its prize pool, the four hidden rewards, and the coach's share.
#pragma once

#include <array>

#include "engine/base/random.h"

namespace quorral::slot_machine::raid {

using HiddenRewards = std::array<int, 4>;

inline int DrawPrizePool(int maxLocationId) {
    return Random().Range(4000, 10000) + (maxLocationId - 1) * 500;
}

/// A half, two quarters and an empty one, which add up to the pool.
constexpr HiddenRewards SplitPrizePool(int pool) {
    const int half = pool / 2;
    const int rest = pool - half;
    return {half, rest / 2, 0, rest - rest / 2};
}

/// While the tournament runs. A raid in which a pick found nothing gives more.
constexpr int TournamentPoints(bool perfect) {
    return perfect ? 3 : 6;
}

/// In single precision, and truncated.
constexpr int AddCoachBonus(int amount, float percent) {
    return amount + static_cast<int>(static_cast<float>(amount) / 100 * percent);
}

}
