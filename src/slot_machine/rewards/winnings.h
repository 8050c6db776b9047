// What a spin has won, and how that reaches the wallet.
#pragma once

#include "slot_machine/spin/slot_machine.h"

namespace quorral::slot_machine {

enum class WinKind { Nothing, Jackpot, Raid, Keys, TournamentPoints, Roses, Coins, Energy };

WinKind KindOf(const SlotMachine::Reward& reward);

/// Adds to the wallet and reports the movement.
void CreditWin(CurrencyType currency, int amount);

/// Credits a reward that there is no time left to present. A raid has to be played, and is lost.
void CreditUnseen(const SlotMachine::Reward& reward);

}
