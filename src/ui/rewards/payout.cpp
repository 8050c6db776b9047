/*
 * Keeps each promised payment in a shared slot that its Action and the node's guard both hold.
 * Whichever comes first, the call, a pause where that was asked for, quitting or destruction,
 * empties the slot and pays.
 */
#include "ui/rewards/payout.h"

namespace quorral::ui {
namespace {

void Settle(std::function<void()>& debt) {
    // Emptied before paying, so a second call, even from within the payment, finds nothing left.
    if (const auto pay = std::exchange(debt, nullptr)) pay();
}

PayoutGuard& GuardOf(Component& owner) {
    auto* guard = owner.GetNode().Get<PayoutGuard>();
    return guard ? *guard : owner.GetNode().Add<PayoutGuard>();
}

}

Action Owe(Component& owner, std::function<void()> pay) {
    return GuardOf(owner).Add(std::move(pay));
}

Action OweUntilPause(Component& owner, std::function<void()> pay) {
    return GuardOf(owner).AddUntilPause(std::move(pay));
}

Action PayoutGuard::Add(std::function<void()> pay) {
    CountAsCreated();
    // Paid debts are dropped here, so the list does not grow with each reward.
    std::erase_if(_debts, [](const Debt& debt) { return !*debt; });
    const Debt debt = _debts.emplace_back(std::make_shared<Debt::element_type>(std::move(pay)));
    return {this, [debt] { Settle(*debt); }};
}

Action PayoutGuard::AddUntilPause(std::function<void()> pay) {
    const Action settle = Add(std::move(pay));
    // When it is the only debt, all those before it are paid.
    if (_debts.size() == 1) _dueAtPause.clear();
    return _dueAtPause.emplace_back(settle);
}

void PayoutGuard::OnApplicationPause(bool paused) {
    if (!paused) return;
    // The list is taken out first, as a payment may add to it; entries already paid do nothing.
    for (const Action& settle : std::exchange(_dueAtPause, {})) settle();
}

void PayoutGuard::SettleAll() {
    // Paying one debt may run up another.
    while (!_debts.empty()) {
        for (const Debt& debt : std::exchange(_debts, {})) Settle(*debt);
    }
}

}
