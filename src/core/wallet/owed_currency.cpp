#include "core/wallet/owed_currency.h"

namespace quorral::inline core {

Debt OweCurrency(CurrencyType currency, int amount) {
    return {UnpaidCurrencyKey, static_cast<int>(currency), amount};
}

void PayUnpaidCurrencies() {
    auto& wallet = ManagersHolder::GetManager<QuorralWallet>();
    for (const OwedReward& owed : TakeUnpaid(UnpaidCurrencyKey)) {
        const auto currency = static_cast<CurrencyType>(owed.kind);
        if (EnumName(currency).empty()) continue;
        wallet.IncreaseCurrency(currency, owed.amount);
    }
}

}
