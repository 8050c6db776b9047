// What each feature has paid and cost the player, taken from the wallet as it changes.
#pragma once

#include <map>

#include "core/wallet/wallet.h"

namespace quorral::bot {

enum class Feature {
    Reels,
    Jackpot,
    Raid,
    Tournament,
    Wheel,
    Calendar,
    PhotoPacks,
    CoinAds,
    EnergyAds,
    RateUs,
    Bets,
    Dates,
    Dice,
    RockPaperScissors,
    Coaches,
    Dossier,
    Chat,
    Upgrades,
};

struct Account {
    int coinsWon = 0;
    int coinsSpent = 0;
    int energyWon = 0;

    int NetCoins() const { return coinsWon - coinsSpent; }
    bool IsEmpty() const { return coinsWon == 0 && coinsSpent == 0 && energyWon == 0; }
};

using Accounts = std::map<Feature, Account>;

class Ledger : public Object {
public:
    /// While it lives, the wallet's changes are put down to one feature.
    class Heading {
    public:
        Heading(Ledger& ledger, Feature feature)
            : _ledger(ledger), _outer(std::exchange(ledger._feature, feature)) {}
        Heading(const Heading&) = delete;
        ~Heading() { _ledger._feature = _outer; }

    private:
        Ledger& _ledger;
        Feature _outer;
    };

    /// After every launch. What the wallet gained while the game was closed is not booked.
    void Watch(QuorralWallet& wallet);
    /// Answers what was booked since the last call.
    Accounts TakeAccounts() { return std::exchange(_accounts, {}); }

private:
    void Book(CurrencyType currency, int change);

    Accounts _accounts;
    Feature _feature = Feature::Reels;
    std::map<CurrencyType, int> _balances;
    int _lastCoinsWon = 0;
};

}
