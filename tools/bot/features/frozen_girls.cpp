/*
 * Spends the dice on the board, then the hairdryers on the girls, in one visit to the event's
 * window. The visit is skipped below location 2 or without dice, even if hairdryers are left over.
 */
#include <fmt/format.h>

#include "bot/features.h"
#include "events/frozen_girls/frozen_girls_event_wallet.h"
#include "events/frozen_girls/frozen_girls_manager.h"
#include "locations/progress/location_controller.h"

namespace quorral::bot {
namespace {

using namespace events::frozen_girls;
using enum FrozenGirlsEventCurrencyType;

constexpr int UnlockingLocation = 2;

int Stock(FrozenGirlsEventCurrencyType currency) {
    return Read<FrozenGirlsEventWallet>().GetCurrency(currency).ToInt();
}

void RollDice(Player& player) {
    player.Tap("boardTab");
    while (Stock(Dice) > 0) {
        player.TapUntil({"die"}, [&] { return !player.Sees("die"); });
        // The die goes out of reach when a throw is taken and comes back after the move, so the
        // stock is next read with the move over.
        player.Await([&] { return player.Sees("die"); }, "the end of the move");
    }
}

void WarmGirls(Player& player) {
    const auto& manager = Read<FrozenGirlsManager>();
    player.Tap("warmingTab");
    // Before the first photo a new player looks in the album, and finds it empty.
    if (player.windowsMet.insert("FrozenGirlsEmptyAlbumWindow").second) {
        player.Tap("album");
        player.Wait(Player::Pause);
        const std::string album = player.TopWindow();
        if (album != "FrozenGirlsWindow") player.TapUntilClosed(album, {"ok", "close"});
    }
    for (const auto& girl : manager.Config().girls) {
        const int missing = girl.maxPoints - manager.GetGirlProgress(girl.id)->pointsAmount;
        // What the stock may fall to before this girl is full. With 50 in stock and 30 points
        // missing it is 20; with 10 in stock it is 0, so all are used. For a full girl it is the
        // present stock, and HoldUntil returns without a touch.
        const int left = std::max(0, Stock(Hairdryer) - missing);
        player.HoldUntil("warm", [=] { return Stock(Hairdryer) <= left; });
        if (Stock(Hairdryer) == 0 || &girl == &manager.Config().girls.back()) return;
        player.Tap(fmt::format("girl{}/next", girl.id));
    }
}

}

void PlayFrozenGirls(Player& player) {
    if (Read<locations::LocationController>().MaxLocationId() < UnlockingLocation) return;
    if (Stock(Dice) == 0) return;

    const auto heading = player.Use(Feature::Dice);
    OpenTab(player, "roomTab");
    player.TapUntilOpen("FrozenGirlsWindow", {"frozenGirls"});
    RollDice(player);
    WarmGirls(player);
    AnswerWindows(player);
}

}
