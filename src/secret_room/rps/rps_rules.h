// The rules of rock-paper-scissors: what beats what, the opponent's answer, and the winnings.
#pragma once

#include "core/save/data_saver.h"
#include "core/wallet/wallet.h"

namespace quorral::secret_room::rps {

enum class ChoiceType { Rock, Paper, Scissors };

/// A draw counts as a loss.
bool Beats(ChoiceType player, ChoiceType opponent);
/// The choice that beats the player's, in `failChance` percent of rolls; else the one that loses.
ChoiceType RollAnswer(ChoiceType player, int failChance);

/// What one game has won so far. Until it is paid or lost, the save holds a copy.
class Winnings {
public:
    struct Entry {
        static constexpr auto SavedName = "CoachesRoom.RPS.Winning";

        CurrencyType type{};
        int amount = 0;

        void Describe(RecordFields& fields) { fields.Add("type", type).Add("amount", amount); }
    };

    /// Pays what a match had won when the game was killed in the middle of it.
    static void PayInterrupted();

    /// In the order in which the currencies were first won.
    const std::vector<Entry>& Entries() const { return _entries; }
    /// Answers the currency's new total.
    int Add(CurrencyType type, int amount);
    /// Credits the wallet, once however often it is called.
    void Pay();
    /// For a game that is lost, or a new one.
    void Clear();

private:
    std::vector<Entry> _entries;
    bool _paid = false;
    ManagerReference<DataSaver> _dataSaver;
};

}
