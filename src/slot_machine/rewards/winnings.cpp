#include "slot_machine/rewards/winnings.h"

#include "core/analytics/analytics_manager.h"
#include "slot_machine/tournament/tournament_manager.h"

namespace quorral::slot_machine {

WinKind KindOf(const SlotMachine::Reward& reward) {
    using Item = SlotMachineItem;
    const Combination& shown = reward.combination;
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
    const int value = reward.rewardValue;
    auto& wallet = ManagersHolder::GetManager<QuorralWallet>();
    auto& tournament = ManagersHolder::GetManager<tournament::TournamentManager>();
    switch (KindOf(reward)) {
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

}
