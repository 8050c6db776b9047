#include "ui/rewards/payout.h"

namespace quorral::ui {
namespace {

void Settle(std::function<void()>& debt) {
    if (const auto pay = std::exchange(debt, nullptr)) pay();
}

}

Action Owe(Component& owner, std::function<void()> pay) {
    auto* guard = owner.GetNode().Get<PayoutGuard>();
    return (guard ? *guard : owner.GetNode().Add<PayoutGuard>()).Add(std::move(pay));
}

Action PayoutGuard::Add(std::function<void()> pay) {
    CountAsCreated();
    std::erase_if(_debts, [](const Debt& debt) { return !*debt; });
    const Debt debt = _debts.emplace_back(std::make_shared<Debt::element_type>(std::move(pay)));
    return {this, [debt] { Settle(*debt); }};
}

void PayoutGuard::SettleAll() {
    // Paying one debt may run up another.
    while (!_debts.empty()) {
        for (const Debt& debt : std::exchange(_debts, {})) Settle(*debt);
    }
}

}
