// What a spin has won, and how that reaches the wallet.
#pragma once

#include "core/save/owed_reward.h"
#include "slot_machine/spin/slot_machine.h"

namespace quorral::slot_machine {

enum class WinKind { Nothing, Jackpot, Raid, Keys, TournamentPoints, Roses, Coins, Energy };

WinKind KindOf(const SlotMachine::Reward& reward);

/// Adds to the wallet and reports the movement.
void CreditWin(CurrencyType currency, int amount);

/// Credits a reward that there is no time left to present. A raid has to be played, and is lost.
void CreditUnseen(const SlotMachine::Reward& reward);

/// The save holds each spin under this key from the moment its bet is taken until its reward has
/// been credited.
inline constexpr auto UnpaidRewardKey = "SlotMachine_UnpaidReward";

/// For a spin whose bet has just been taken: until its draw, it owes a draw at that bet.
Debt OweSpin(int bet);
/// From its draw on, it owes what it won.
void FixReward(const Debt& debt, const SlotMachine::Reward& reward);
/// For the tournament points that a raid brings.
Debt OweTournamentPoints(int points);
/// Credits what the spins of a killed game had left to pay, drawing any that it had not drawn.
void PayUnpaidSpins();

}
