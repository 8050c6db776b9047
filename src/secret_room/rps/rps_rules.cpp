/*
 * Settles picks by arithmetic on the order of the choices, and keeps a game's winnings in memory
 * and in the save together. Add rewrites the saved list, while Pay and Clear remove it. After a
 * Pay, Clear must run before the same object can pay again.
 */
#include "secret_room/rps/rps_rules.h"

#include "core/util/list_extensions.h"
#include "core/wallet/income.h"

namespace quorral::secret_room::rps {
namespace {

constexpr auto UnpaidKey = "RPS_UnpaidWinnings";

/// In the enumeration, each choice is followed by the one that beats it.
ChoiceType WinnerOver(ChoiceType choice) {
    // Scissors is 2, and 3 % 3 gives 0, Rock.
    return static_cast<ChoiceType>((static_cast<int>(choice) + 1) % 3);
}

}

bool Beats(ChoiceType player, ChoiceType opponent) {
    return player == WinnerOver(opponent);
}

ChoiceType RollAnswer(ChoiceType player, int failChance) {
    const ChoiceType winner = WinnerOver(player);
    // Against Rock with a failChance of 30, a roll of 29 answers Paper and 30 answers Scissors, so
    // there is no draw.
    return Random().Range(0, 100) < failChance ? winner : WinnerOver(winner);
}

void Winnings::PayInterrupted() {
    Winnings unpaid;
    unpaid._entries = unpaid._dataSaver->GetData<std::vector<Entry>>(UnpaidKey);
    unpaid.Pay();
}

int Winnings::Add(CurrencyType type, int amount) {
    Entry* entry = FindBy(_entries, &Entry::type, type);
    if (!entry) entry = &_entries.emplace_back(Entry{type, 0});
    entry->amount += amount;
    _dataSaver->PutData(UnpaidKey, _entries);
    return entry->amount;
}

void Winnings::Pay() {
    if (std::exchange(_paid, true)) return;
    _dataSaver->RemoveData(UnpaidKey);
    for (const auto& [type, amount] : _entries) CreditIncome(type, amount, "rps_rewards");
}

void Winnings::Clear() {
    _entries.clear();
    _paid = false;
    _dataSaver->RemoveData(UnpaidKey);
}

}
