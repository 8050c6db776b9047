// Refills one currency of the main wallet up to a cap, a tick each period of the device's clock.
#pragma once

#include "core/wallet/wallet.h"
#include "engine/scene/component.h"

namespace quorral::inline core {

/// Other sources may lift the amount above the cap; the countdown then rests until it falls below.
class RegenerationManager : public Component, public IManager, public IDataSaveContainer {
public:
    /// The saved state. Each currency saves a record of its own name derived from it.
    struct Container {
        /// When the next tick is due.
        DateTime countDown;

        void Describe(RecordFields& fields) {
            fields.Add("countDown", countDown);
            // It comes from the device's clock, which cannot go back before 1970.
            fields.Require(countDown >= DateTime::UnixEpoch(), "countDown before any clock");
        }
    };

    /// Until the next tick; stale while the amount is at the cap.
    TimeSpan TimeLeft() const { return _container.countDown - DateTime::Now(); }

protected:
    struct Rules {
        CurrencyType currency;
        int cap;
        int tickAmount;
        TimeSpan period;
    };

    explicit RegenerationManager(Rules rules) : _rules(rules) {}

    /// Starts watching the wallet, and grants the ticks that fell due while the game was closed.
    void StartRegeneration(std::optional<Container> saved);
    BigInt CurrentAmount() const { return _wallet->GetCurrency(_rules.currency); }
    const Container& GetContainer() const { return _container; }
    /// The amount fell below the cap, or a change left it at or above the cap.
    virtual void OnCapStateUpdated() {}

private:
    void FixedUpdate() override;
    void CatchUp();
    void Tick(std::int64_t ticks);
    void WalletUpdated(CurrencyType currency);
    bool IsBelowCap() const { return CurrentAmount() < _rules.cap; }

    Rules _rules;
    ManagerReference<QuorralWallet> _wallet;
    Container _container;
    bool _countDownActive = false;
};

}
