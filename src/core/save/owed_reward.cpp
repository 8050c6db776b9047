/*
 * Keeps each ledger as one list in the `DataSaver`: a change reads the whole list, edits an entry
 * and stores the list again. A debt remembers only its ledger's key and its entry's id, so its
 * copies all reach the same entry.
 */
#include "core/save/owed_reward.h"

#include "core/util/list_extensions.h"

namespace quorral::inline core {
namespace {

using Ledger = std::vector<OwedReward>;

DataSaver& Saver() {
    return ManagersHolder::GetManager<DataSaver>();
}

void Store(std::string_view key, const Ledger& ledger) {
    // A ledger with nothing owed leaves no key behind, rather than an empty list.
    if (ledger.empty()) return Saver().RemoveData(key);
    Saver().PutData(key, ledger);
}

}

Debt::Debt(std::string_view ledger, int kind, int amount, std::string source)
    : _state(std::make_shared<State>(State{std::string(ledger)})) {
    Ledger owed = Saver().GetData<Ledger>(ledger);
    // Ids go on from the highest still owed: beside 2 and 5, the new entry gets 6.
    for (const OwedReward& reward : owed) _state->id = std::max(_state->id, reward.id);
    owed.push_back({++_state->id, kind, amount, std::move(source)});
    Store(ledger, owed);
}

void Debt::Change(int kind, int amount) const {
    Update([=](OwedReward& reward) {
        reward.kind = kind;
        reward.amount = amount;
    });
}

void Debt::Paid(int amount) const {
    Update([=](OwedReward& reward) { reward.amount -= amount; });
}

void Debt::Paid() const {
    Update([](OwedReward& reward) { reward.amount = 0; });
}

void Debt::Update(const std::function<void(OwedReward&)>& change) const {
    if (!*this) return;
    Ledger owed = Saver().GetData<Ledger>(_state->ledger);
    OwedReward* reward = FindBy(owed, &OwedReward::id, _state->id);
    // The entry is gone, as after `TakeUnpaid`, so there is nothing left to change and the debt
    // stops owing.
    if (!reward) {
        _state->paid = true;
        return;
    }
    change(*reward);
    if (reward->amount <= 0) {
        _state->paid = true;
        owed.erase(owed.begin() + (reward - owed.data()));
    }
    Store(_state->ledger, owed);
}

std::vector<OwedReward> TakeUnpaid(std::string_view ledger) {
    Ledger owed = Saver().GetData<Ledger>(ledger);
    Saver().RemoveData(ledger);
    return owed;
}

}
