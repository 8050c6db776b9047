// Credits of the main wallet that an animation makes at its end, kept in the save until it does.
#pragma once

#include "core/save/owed_reward.h"
#include "core/wallet/wallet.h"

namespace quorral::inline core {

/// The ledger of such credits in the `DataSaver`.
inline constexpr auto UnpaidCurrencyKey = "Wallet_UnpaidReward";

/// Owes that much of the currency from now until the debt is paid. Give the source when its credit
/// reports the gain, as `CreditIncome` does, so that a credit after a kill reports it alike.
Debt OweCurrency(CurrencyType currency, int amount, std::string source = {});
/// Credits what a killed run had left to pay, with the analytics event of its source, if any.
void PayUnpaidCurrencies();

}
