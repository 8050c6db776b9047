/*
 * Makes one round of the secret room, once it is unlocked: finishes its tutorial, buys at most one
 * coach level, plays a match if it is free and starts a bonus. The dossier and match steps end by
 * returning to CoachesRoomWindow, since the step after them taps controls there.
 */
#include "bot/features.h"
#include "core/tutorial/tutorial_manager.h"
#include "engine/locale/localization.h"
#include "secret_room/coaches/coaches_bonus_manager.h"
#include "secret_room/secret_room_locker.h"

namespace quorral::bot {
namespace {

using secret_room::CoachesBonusManager;
using secret_room::CoachManager;

constexpr auto RoomWindow = "CoachesRoomWindow";
constexpr const char* CoachTabs[] = {"nurseTab", "coachTab", "analyticTab"};
/// The bot saves the price of the last level for the venues.
constexpr int WantedLevel = 4;

void FollowWalkthrough(Player& player) {
    // On later visits the tutorial is already completed, so this returns at once and nothing is
    // tapped.
    player.TapUntil(
        {"ok", "close", "bonus/activate", "bonus/upgrade", "sides/dossier", "sides/play"},
        [] { return Read<TutorialManager>().IsCompleted(tutorial::CoachesRoom); });
    player.TapUntil({"close"}, [&] { return player.TopWindow() == RoomWindow; });
}

void UpgradeInRoom(Player& player, const Condition& upgraded) {
    const auto heading = player.Use(Feature::Coaches);
    player.TapUntil({"bonus/upgrade"}, upgraded);
}

void UpgradeInDossier(Player& player, const Condition& upgraded) {
    const auto heading = player.Use(Feature::Dossier);
    player.TapUntilOpen("DossierWindow", {"sides/dossier"});
    // Unlock comes first in the list, so a page is turned only while no unlock button is in reach.
    player.TapUntil({"unlock", "page/next"}, upgraded);
    player.TapUntilOpen(RoomWindow, {"close"});
}

/// Buys the first level that is wanted and affordable. Levels are sold in two places.
void UpgradeOneCoach(Player& player) {
    for (int index = 0; index < std::ssize(CoachTabs); ++index) {
        const CoachManager& coach = Read<CoachesBonusManager>().GetCoach(index);
        const int level = coach.Level();
        // Levels 0 to 3 are bought, and a coach at 4 is passed over.
        if (level >= WantedLevel) continue;
        if (coach.GetCurrentLevel().price > Balance(CurrencyType::Money)) continue;
        player.Tap(CoachTabs[index]);
        const auto upgraded = [&] { return coach.Level() > level; };
        // Even levels are sold in the room and odd ones in the dossier: a coach goes from 0 to 1
        // in the room, and from 1 to 2 in the dossier. Returning here limits a visit to one level.
        return level % 2 == 0 ? UpgradeInRoom(player, upgraded)
                              : UpgradeInDossier(player, upgraded);
    }
}

/// Plays on until the first lost round, and leaves with the winnings.
void PlayFreeMatch(Player& player) {
    const auto heading = player.Use(Feature::RockPaperScissors);
    player.TapUntilOpen("RPSSelectionWindow", {"sides/play"});
    const auto opponent = player.Find({"opponent3/select", "opponent2/select", "opponent1/select"});
    // Opponents are looked for from the third down to the first. The one found is tapped only if
    // its label is the localized word for free, so a priced match is left alone.
    if (opponent && opponent->text == Localization::Localize("Common/Free")) {
        player.Tap(*opponent);
        player.Await([&] { return player.TopWindow() == "RPSWindow"; }, "the match");
        player.TapUntilClosed("RPSWindow", {"collect", "leave", "card1/face"});
    }
    player.TapUntilOpen(RoomWindow, {"close"});
}

/// The coaches take turns, a day each.
void StartBonus(Player& player) {
    const auto& bonuses = Read<CoachesBonusManager>();
    const bool isFree = bonuses.FreeBonusAvailable();
    if (bonuses.BonusActive() || (!isFree && Balance(CurrencyType::Snacks) == 0)) return;
    // Whole days since the clock's origin, so the choice holds all day. A day number that leaves 1
    // when divided by 3 picks coachTab.
    const auto day = DateTime::Now().Ticks() / TimeSpan::FromDays(1).Ticks();
    player.Tap(CoachTabs[day % std::ssize(CoachTabs)]);
    player.TapUntil({isFree ? "bonus/free" : "bonus/activate"},
                    [&] { return bonuses.BonusActive(); });
}

}

void VisitSecretRoom(Player& player) {
    if (!Read<secret_room::SecretRoomLocker>().Unlocked()) return;
    OpenTab(player, "slotTab");
    player.TapUntilOpen(RoomWindow, {"secretRoom"});
    FollowWalkthrough(player);
    UpgradeOneCoach(player);
    PlayFreeMatch(player);
    StartBonus(player);
    player.TapUntilClosed(RoomWindow, {"top/back"});
}

}
