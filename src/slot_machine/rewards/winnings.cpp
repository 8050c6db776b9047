/*
 * Sorts a spin's reward into a kind, credits it, and keeps a saved debt for it in the meantime. A
 * debt starts as a bet without a draw, takes on the kind and value of the win once drawn, and is
 * settled by whoever credits it. Whatever is left over is taken up by `PayUnpaidSpins`, which
 * credits it without any presentation. All debts share one key, so the kind alone tells how to
 * read the amount.
 */
#include "slot_machine/rewards/winnings.h"

#include "core/analytics/analytics_manager.h"
#include "slot_machine/tournament/tournament_manager.h"

namespace quorral::slot_machine {
namespace {

/// The kind of a spin's debt before its draw; the others are those of `WinKind`.
constexpr int UndrawnSpin = -1;

void CreditUnseen(WinKind kind, int value) {
    auto& wallet = ManagersHolder::GetManager<QuorralWallet>();
    auto& tournament = ManagersHolder::GetManager<tournament::TournamentManager>();
    // Energy goes straight to the wallet and is not reported as a product movement, unlike the
    // four currencies above it. Points are dropped when no tournament is active. A number that
    // matches no kind credits nothing.
    switch (kind) {
        case WinKind::Jackpot: return CreditWin(CurrencyType::Jackpot, value);
        case WinKind::Keys: return CreditWin(CurrencyType::Key, value);
        case WinKind::Roses: return CreditWin(CurrencyType::Roses, value);
        case WinKind::Coins: return CreditWin(CurrencyType::Money, value);
        case WinKind::Energy: return wallet.IncreaseCurrency(CurrencyType::Energy, value);
        case WinKind::TournamentPoints:
            if (tournament.Active()) tournament.IncreaseCurrentPlayerPoints(value);
            return;
        case WinKind::Raid:
        case WinKind::Nothing: return;
    }
}

SlotMachine::Reward DrawAt(int bet) {
    auto& slotMachine = ManagersHolder::GetManager<SlotMachine>();
    const int currentBet = slotMachine.CurrentBet();
    // The draw takes its bet from the machine, so the owed bet is set for the draw and the current
    // one is put back afterwards.
    slotMachine.UpdateBet(bet);
    const SlotMachine::Reward reward = slotMachine.GetReward();
    slotMachine.UpdateBet(currentBet);
    return reward;
}

}

WinKind KindOf(const SlotMachine::Reward& reward) {
    using Item = SlotMachineItem;
    const Combination& shown = reward.combination;
    // These five triples decide the kind whatever the value is. Only the rest are tested for a
    // value, so three energy symbols worth 0 count as `Nothing`, and any other combination that
    // pays counts as `Coins`.
    if (shown == Triple(Item::Jackpot)) return WinKind::Jackpot;
    if (shown == Triple(Item::Attack)) return WinKind::Raid;
    if (shown == Triple(Item::Key)) return WinKind::Keys;
    if (shown == Triple(Item::Event)) return WinKind::TournamentPoints;
    if (shown == Triple(Item::Rose)) return WinKind::Roses;
    if (reward.rewardValue <= 0) return WinKind::Nothing;
    return shown == Triple(Item::Energy) ? WinKind::Energy : WinKind::Coins;
}

void CreditWin(CurrencyType currency, int amount) {
    ManagersHolder::GetManager<QuorralWallet>().IncreaseCurrency(currency, amount);
    ManagersHolder::GetManager<AnalyticsManager>().SendProductMovement(ProductAction::Received,
                                                                       currency, "slotmachine");
}

void CreditUnseen(const SlotMachine::Reward& reward) {
    CreditUnseen(KindOf(reward), reward.rewardValue);
}

Debt OweSpin(int bet) {
    return {UnpaidRewardKey, UndrawnSpin, bet};
}

void FixReward(const Debt& debt, const SlotMachine::Reward& reward) {
    const WinKind kind = KindOf(reward);
    // Nothing more comes of a raid once its window is closed.
    const bool owes = kind != WinKind::Nothing && kind != WinKind::Raid;
    // Even a spin that owes nothing gets its new kind, so that it is no longer taken for an
    // undrawn one. The kind is stored as a number: reordering `WinKind` would change what existing
    // saves owe.
    debt.Change(static_cast<int>(kind), owes ? reward.rewardValue : 0);
}

Debt OweTournamentPoints(int points) {
    return {UnpaidRewardKey, static_cast<int>(WinKind::TournamentPoints), points};
}

void PayUnpaidSpins() {
    for (const OwedReward& owed : TakeUnpaid(UnpaidRewardKey)) {
        // For an undrawn spin the amount is a bet, otherwise it is the value won: kind -1 with 25
        // draws at a bet of 25, while kind 6 with 300 credits 300 coins. The `try` is inside the
        // loop, so one bad entry does not keep the others from being paid.
        if (owed.kind == UndrawnSpin) {
            try {
                CreditUnseen(DrawAt(owed.amount));
            } catch (const std::overflow_error& error) {
                // No bet that a spin can take is that large: the save is damaged.
                LogWarning("[PayUnpaidSpins] Ignoring a bet of {}: {}", owed.amount, error.what());
            }
        } else {
            CreditUnseen(static_cast<WinKind>(owed.kind), owed.amount);
        }
    }
}

}
