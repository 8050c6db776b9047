// What a completed date pays, and how its coefficient is written.
#pragma once

#include "events/dates/dates_config.h"

namespace quorral::events::dates {

using Rewards = std::vector<RewardData>;

/// In the DataSaver from a date's final pick to its payout: the girl's id.
inline constexpr auto UnpaidDateKey = "DatesUnpaidGirl";

Rewards MultiplyRewards(Rewards rewards, float coefficient);
/// Credits the whole part of each amount to the main wallet, which settles the unpaid date.
void PayRewards(const Rewards& rewards);
/// With the decimal mark of the player's language.
std::string FormatCoefficient(float coefficient, int decimals);

}
