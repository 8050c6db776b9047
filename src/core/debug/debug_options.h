// What a tester can do from the debug page.
#pragma once

#include "core/wallet/wallet.h"

namespace quorral::inline core {

struct DebugOptions {
    /// Sets the currency to the value of `amount`. A bad formula throws and changes nothing.
    void SetCurrency() const;
    void AddCurrency(const BigInt& increase) const;

    /// Whether the device's clock stands in for the network's.
    static bool DebugTime();
    static void SetDebugTime(bool on);

    /// Forgets the stored settings too.
    static void ClearAll();
    /// Quits, leaving a save without objects.
    static void ClearSave();

    CurrencyType currency = CurrencyType::Money;
    std::string amount;
};

}
