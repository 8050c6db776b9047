// The player's currencies.
#pragma once

#include "core/numbers/big_int.h"
#include "core/registry/managers_holder.h"
#include "core/save/saved_object.h"
#include "engine/base/event.h"

namespace quorral::inline core {

/// Amounts by currency. It never refuses and never clamps: callers check before they spend.
template <class T>
class IWallet : public IManager {
public:
    virtual BigInt GetCurrency(T currency) const = 0;
    virtual void SetCurrency(T currency, BigInt amount) = 0;
    virtual void IncreaseCurrency(T currency, const BigInt& amount) = 0;
    virtual void DecreaseCurrency(T currency, const BigInt& amount) = 0;
};

/// Saves its amounts and announces their changes.
template <class T>
class Wallet : public Object, public IWallet<T>, public IDataSaveContainer {
public:
    BigInt GetCurrency(T currency) const override { return _wallet[currency]; }

    void SetCurrency(T currency, BigInt amount) override {
        _wallet[currency] = std::move(amount);
        WalletUpdated.Raise(currency);
    }
    void IncreaseCurrency(T currency, const BigInt& amount) override {
        SetCurrency(currency, GetCurrency(currency) + amount);
    }
    void DecreaseCurrency(T currency, const BigInt& amount) override {
        SetCurrency(currency, GetCurrency(currency) - amount);
    }

    void Describe(RecordFields& fields) { fields.Add("_wallet", _wallet); }

    /// After every operation that stores an amount, also an unchanged one.
    Event<T> WalletUpdated;

private:
    /// Reading a currency adds it, with 0.
    mutable std::map<T, BigInt> _wallet;
};

enum class CurrencyType { Money, Star, Energy, Jackpot, Snacks, Key, Roses };

/// The main wallet.
class QuorralWallet : public Wallet<CurrencyType> {
public:
    static constexpr auto SavedName = "QuorralWallet";

    SavedObject GetInstance() const override { return SavedObject::Of(*this); }
};

}
