// Credits of the main wallet that an animation makes at its end, kept in the save until it does.
#pragma once

#include "core/save/owed_reward.h"
#include "core/wallet/wallet.h"

namespace quorral::inline core {

/// The ledger of such credits in the `DataSaver`.
inline constexpr auto UnpaidCurrencyKey = "Wallet_UnpaidReward";

/// Owes that much of the currency from now until the debt is paid.
Debt OweCurrency(CurrencyType currency, int amount);
/// Credits what a killed run had left to pay. No analytics event goes with it.
void PayUnpaidCurrencies();

}
