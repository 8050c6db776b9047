/*
 * Turns energy into spins at the slot machine and answers the windows of raids and tournaments.
 * SpendEnergy sets the bet and AutoSpin lets the machine run, with AnswerWindows clearing what
 * opens in between, until the energy is gone. No heading is taken for the spins, so the ledger
 * books them to whatever feature is current, Reels by default.
 */
#include "slot_machine/spin/slot_machine.h"

#include "bot/features.h"
#include "engine/scene/scenes.h"
#include "slot_machine/screen/spin_button.h"
#include "slot_machine/tournament/tournament_manager.h"

namespace quorral::bot {
namespace {

using slot_machine::SlotMachine;

/// The highest that is always on offer.
constexpr int UsualBet = 3;

void AutoSpin(Player& player) {
    constexpr double LongPress = 1.2;
    constexpr double LongestRun = 600;
    const auto& button = *CanvasRoot().GetInChildren<slot_machine::SpinButton>();
    player.Hold("machine/spin", LongPress);
    while (button.AutoSpinActive()) {
        // Wakes for an open window too, so it is answered while the auto-spin is still active.
        // Patience is ten minutes here in place of the usual one.
        player.Await([&] { return !button.AutoSpinActive() || !player.TopWindow().empty(); },
                     "the end of the auto-spin", LongestRun);
        AnswerWindows(player);
    }
}

}

void SpendEnergy(Player& player) {
    if (Balance(CurrencyType::Energy) == 0) return;
    OpenTab(player, "slotTab");
    // Energy 7 gives a bet of 3, energy 2 a bet of 2, and energy 0 a bet of 0, which ends the
    // loop.
    while (const int bet = std::min(UsualBet, Balance(CurrencyType::Energy))) {
        player.TapUntil({"machine/bet"}, [=] { return Read<SlotMachine>().CurrentBet() == bet; });
        AutoSpin(player);
    }
}

void AnswerRaid(Player& player) {
    const auto heading = player.Use(Feature::Raid);
    player.TapUntilClosed("RaidWindow",
                          {"accept", "pin1", "pin2", "pin3", "pin4", "pin5", "pin6", "pin7"});
}

void VisitLeaderboard(Player& player) {
    if (!Read<slot_machine::tournament::TournamentManager>().Active()) return;
    OpenTab(player, "slotTab");
    // Its button first shows at the launch after the tutorial.
    if (!player.Sees("slotPage/tournament")) return;
    player.Tap("slotPage/tournament");
    AnswerWindows(player);
}

/// Once in the game, the player looks at the faces that the club can take.
void AnswerLeaderboard(Player& player) {
    constexpr auto Profile = "TournamentProfileWindow";
    // The insertion succeeds while the name is not yet in the set, so later answers skip the
    // profile.
    if (player.windowsMet.insert(Profile).second) {
        player.TapUntilOpen(Profile, {"edit"});
        player.TapUntilClosed(Profile, {"close"});
    }
    player.TapUntilClosed("TournamentWindow", {"close"});
}

void AnswerTournamentResult(Player& player) {
    const auto heading = player.Use(Feature::Tournament);
    player.TapUntilClosed("TournamentFinishedWindow", {"collect", "close"});
}

}
