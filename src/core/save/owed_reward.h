// Rewards that are fixed before the animation that credits them, kept in the save meanwhile.
#pragma once

#include <memory>

#include "core/save/data_saver.h"

namespace quorral::inline core {

/// One reward in a feature's ledger. `kind` says what it is, in the terms of that feature.
struct OwedReward {
    static constexpr auto SavedName = "OwedReward";

    int id = 0;
    int kind = 0;
    /// What is left to pay.
    int amount = 0;
    /// Where the reward comes from, for the analytics event of its credit; empty when its credit
    /// sends none.
    std::string source;

    void Describe(RecordFields& fields) {
        fields.Add("id", id).Add("kind", kind).Add("amount", amount).Add("source", source);
        fields.Require(amount >= 0, "negative amount");
    }
};

/// A reward that its feature has fixed and has yet to credit. The `DataSaver` holds it under the
/// feature's ledger key from then until it is paid: whoever credits it calls `Paid` in the same
/// step, so that no save holds both the credit and the debt, or neither. A game killed in between
/// pays it on its next launch, through `TakeUnpaid`. Copies share the reward; an empty debt owes
/// nothing, and paying it does nothing. Like a shared pointer, a const debt can still be paid.
class Debt {
public:
    Debt() = default;
    Debt(std::string_view ledger, int kind, int amount, std::string source = {});

    explicit operator bool() const { return _state && !_state->paid; }
    /// For a reward that is fixed in two steps, as a spin whose bet is taken before its draw.
    void Change(int kind, int amount) const;
    /// That much of it has been credited; all of it, once nothing is left.
    void Paid(int amount) const;
    /// The whole of it has been credited, or it has come to nothing.
    void Paid() const;

private:
    struct State {
        std::string ledger;
        int id = 0;
        bool paid = false;
    };

    /// Stops owing once nothing is left.
    void Update(const std::function<void(OwedReward&)>& change) const;

    std::shared_ptr<State> _state;
};

/// Empties the ledger: what the last run left unpaid. For the start-up, once every service that
/// pays exists and before the first save.
std::vector<OwedReward> TakeUnpaid(std::string_view ledger);

}
