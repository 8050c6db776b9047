/*
 * Turns wallet updates into earnings and spending per feature. Watch records the opening balances,
 * later updates are booked as differences, and the feature charged is the one the current Heading
 * has set.
 */
#include "bot/ledger.h"

namespace quorral::bot {

using enum CurrencyType;

void Ledger::Watch(QuorralWallet& wallet) {
    for (const CurrencyType currency : {Money, Energy, Jackpot}) {
        _balances[currency] = wallet.GetCurrency(currency).ToInt();
    }
    wallet.WalletUpdated.Subscribe(this, [this, &wallet](CurrencyType currency) {
        const int balance = wallet.GetCurrency(currency).ToInt();
        // The exchange stores the new balance and returns the old, so going from 100 to 130 books
        // 30.
        Book(currency, balance - std::exchange(_balances[currency], balance));
    });
}

void Ledger::Book(CurrencyType currency, int change) {
    Account& account = _accounts[_feature];
    if (currency == Money && change > 0) account.coinsWon += _lastCoinsWon = change;
    // The change is negative here, so -40 adds 40 to coinsSpent.
    if (currency == Money && change < 0) account.coinsSpent -= change;
    if (currency == Energy && change > 0) account.energyWon += change;
    if (currency == Jackpot && change < 0) {
        // The meter pays in the midst of the spins, and empties right after its coins arrive.
        account.coinsWon -= _lastCoinsWon;
        _accounts[Feature::Jackpot].coinsWon += _lastCoinsWon;
    }
}

}
