/*
 * Leads the player through windows and platform screens and holds on each for a moment. Look waits
 * until the wanted window is on top and then stays; Visit puts a way of taps from the slot page
 * before it and leaves through AnswerWindows. Some tours change the game's state on the way,
 * namely the network, the clock and the points, and put it back before they return.
 */
#include "bot/album_tour.h"

#include "bot/features.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "platform/stand_ins/house_ads.h"
#include "platform/stand_ins/review_sheet.h"
#include "secret_room/secret_room_locker.h"
#include "slot_machine/tournament/tournament_manager.h"

namespace quorral::bot {
namespace {

/// Long enough for any window to have come in and stood still.
constexpr double LookingTime = 1.5;

void Look(Player& player, const std::string& window) {
    player.Await([&] { return player.TopWindow() == window; }, window);
    player.Wait(LookingTime);
}

/// Taps the way there, looks, and leaves.
void Visit(Player& player, const std::string& window, const std::vector<std::string>& way) {
    OpenTab(player, "slotTab");
    for (const std::string& control : way) player.Tap(control);
    Look(player, window);
    AnswerWindows(player);
}

void VisitDossierPhoto(Player& player) {
    if (!Read<secret_room::SecretRoomLocker>().Unlocked()) return;
    OpenTab(player, "slotTab");
    player.TapUntilOpen("CoachesRoomWindow", {"secretRoom"});
    player.TapUntilOpen("DossierWindow", {"sides/dossier"});
    player.Tap("photo/picture");
    Look(player, "DossierPhotoViewWindow");
    // The windows were opened one from another, so they are closed in the reverse order.
    player.TapUntilClosed("DossierPhotoViewWindow", {"close"});
    player.TapUntilClosed("DossierWindow", {"close"});
    player.TapUntilClosed("CoachesRoomWindow", {"top/back"});
}

}

void TourWindows(Player& player, drive::Driver& game) {
    player.BeginVisit();
    Visit(player, "SettingsWindow", {"topMenu/menu", "entries/settings"});
    Visit(player, "SupportWindow", {"topMenu/menu", "entries/support"});
    Visit(player, "ShopWindow", {"topBar/shop"});
    // With the network off, the same shop button leads to NoConnectionWindow. It goes back on
    // before the dossier, so that the rest is played connected.
    game.Device().network.state = platform::NetworkState::Off;
    Visit(player, "NoConnectionWindow", {"topBar/shop"});
    game.Device().network.state = platform::NetworkState::On;
    VisitDossierPhoto(player);
}

void ShowTournamentEntry(Player& player, drive::Driver& game) {
    auto& tournament = ManagersHolder::GetManager<slot_machine::tournament::TournamentManager>();
    auto& clock = game.Device().clock;
    const int points = tournament.CurrentPlayer().points;
    // As a player sees it who has yet to win a cup. The points are put back once it has opened,
    // and the clock once it has closed.
    const TimeSpan away =
        tournament.Active() ? TimeSpan() : tournament.TimeLeft() - TimeSpan::FromDays(1);
    // Leaves one day of the tournament: with TimeLeft at minus 2 days, away is minus 3, and the
    // clock goes back that far. While a tournament runs, away is zero and the clock stays.
    clock.Pass(away);
    player.BeginVisit();
    // Taking off the whole count brings the points to zero, and the same number is added after the
    // opening: 120 goes to 0 and back to 120.
    tournament.IncreaseCurrentPlayerPoints(-points);
    game.OpenWindow("TournamentEntryWindow");
    tournament.IncreaseCurrentPlayerPoints(points);
    Look(player, "TournamentEntryWindow");
    AnswerWindows(player);
    clock.Pass(-away);
    player.BeginVisit();
}

void ShowPlatformScreens(Player& player, drive::Driver& game) {
    auto& ad = Instantiate<platform::HouseAd>("Platform/HouseAd", Scenes().Kept());
    ad.Play(AdKind::Rewarded);
    player.Wait(LookingTime);
    game.Tap("houseAd/close");
    game.RunFrames(1);
    Instantiate<platform::ReviewSheet>("Platform/ReviewSheet", Scenes().Kept());
    game.RunFrames(1);
    game.Tap("star4");
    player.Wait(LookingTime);
    game.Tap("submit");
    player.Wait(Player::Pause);
}

}
