/*
 * Records wallet credits as debts under one ledger key, and pays those that an earlier run left
 * open.
 */
#include "core/wallet/owed_currency.h"

#include "core/wallet/income.h"

namespace quorral::inline core {

Debt OweCurrency(CurrencyType currency, int amount, std::string source) {
    return {UnpaidCurrencyKey, static_cast<int>(currency), amount, std::move(source)};
}

void PayUnpaidCurrencies() {
    auto& wallet = ManagersHolder::GetManager<QuorralWallet>();
    for (const OwedReward& owed : TakeUnpaid(UnpaidCurrencyKey)) {
        const auto currency = static_cast<CurrencyType>(owed.kind);
        // The kind is saved as a number, so one without a matching currency is skipped.
        if (EnumName(currency).empty()) continue;
        if (owed.source.empty()) {
            wallet.IncreaseCurrency(currency, owed.amount);
        } else {
            // Credits the wallet itself, hence the separate branches.
            CreditIncome(currency, owed.amount, owed.source);
        }
    }
}

}
