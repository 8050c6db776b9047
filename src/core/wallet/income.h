// A gain of currency together with the analytics event that says where it came from.
#pragma once

#include "core/analytics/analytics_manager.h"
#include "core/wallet/wallet.h"

namespace quorral::inline core {

/// Reports the gain, then credits it.
template <class WalletType = QuorralWallet, class Currency>
void CreditIncome(Currency currency, const BigInt& amount, std::string source) {
    auto& analytics = ManagersHolder::GetManager<AnalyticsManager>();
    analytics.SendProductMovement(ProductAction::Received, currency, std::move(source));
    ManagersHolder::GetManager<WalletType>().IncreaseCurrency(currency, amount);
}

}
