/*
 * Turns the passing of clock time into ticks of a wallet currency. StartRegeneration has to run
 * first, since it subscribes to the wallet and sets the due time. FixedUpdate then grants each
 * tick as it falls due, and WalletUpdated restarts the countdown when the amount drops below the
 * cap.
 */
#include "core/energy/regeneration_manager.h"

#include <algorithm>
#include <cmath>

namespace quorral::inline core {

void RegenerationManager::StartRegeneration(std::optional<Container> saved) {
    _wallet->WalletUpdated.Subscribe(this, &RegenerationManager::WalletUpdated);
    _countDownActive = IsBelowCap();
    _container = saved.value_or(Container{DateTime::Now() + _rules.period});
    if (_countDownActive) CatchUp();
}

void RegenerationManager::CatchUp() {
    const TimeSpan elapsed = DateTime::Now() - _container.countDown;
    if (elapsed < TimeSpan::Zero()) return;

    // With a period of one hour and a due time 2.5 hours ago, this leads to 3 ticks, and the next
    // is due in half an hour.
    const auto periods = static_cast<float>(elapsed.TotalSeconds() / _rules.period.TotalSeconds());
    // One tick for the due time itself, and one for each whole period since.
    Tick(static_cast<std::int64_t>(std::floor(periods)) + 1);
}

void RegenerationManager::FixedUpdate() {
    if (_countDownActive && DateTime::Now() >= _container.countDown && IsBelowCap()) Tick(1);
}

void RegenerationManager::Tick(std::int64_t ticks) {
    // Due times stay on their grid, however late this runs.
    _container.countDown += _rules.period * ticks;
    const BigInt amount = CurrentAmount() + std::min<BigInt>(ticks * _rules.tickAmount, _rules.cap);
    _wallet->SetCurrency(_rules.currency, std::min<BigInt>(amount, _rules.cap));
}

void RegenerationManager::WalletUpdated(CurrencyType currency) {
    if (currency != _rules.currency) return;
    const bool belowCap = IsBelowCap();
    // Spending during a countdown must not push the due time back.
    if (belowCap && _countDownActive) return;

    _countDownActive = belowCap;
    if (belowCap) _container.countDown = DateTime::Now() + _rules.period;
    OnCapStateUpdated();
}

}
