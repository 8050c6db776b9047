// The label of a currency, which pulses and counts to each new amount.
#pragma once

#include "core/registry/managers_holder.h"
#include "core/wallet/wallet.h"
#include "engine/ui/label.h"

namespace quorral::ui {

/// With full stops between thousands; in the short form beyond 32 bits, where that gets too long.
std::string AmountText(const BigInt& amount);

class CountingLabel : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void ShowAmount(const BigInt& amount, bool immediately);

protected:
    void OnBuilt() override { label->SetShrinkToFit(true); }

private:
    Ref<Label> label;
    float valueChangeDuration = 0.4f;
    float scaleDuration = 0.4f;
    float scaleValue = 1.1f;
    float unScaleValue = 1;

    /// The amount of the last completed count.
    int _currentValue = 0;
};

/// Follows one currency of any wallet.
template <class WalletType, class Currency>
class WalletView : public CountingLabel {
public:
    void Describe(Fields& fields) override {
        CountingLabel::Describe(fields);
        fields.Add("currencyType", currencyType);
    }

private:
    void OnCreated() override {
        _wallet->WalletUpdated.Subscribe(this, [this](Currency changed) {
            if (changed == currencyType) ShowAmount(_wallet->GetCurrency(currencyType), false);
        });
        ShowAmount(_wallet->GetCurrency(currencyType), true);
    }

    Currency currencyType{};
    ManagerReference<WalletType> _wallet;
};

class CurrencyView : public WalletView<QuorralWallet, CurrencyType> {};

}
