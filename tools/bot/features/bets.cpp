/*
 * Collects the bot's winnings and places bets by their expected profit. BestWager picks a team and
 * up to two girls for each offered match, through WithBestGirl, and keeps the best wager; Place
 * then taps it in. PlayBets goes on placing until no wager is both affordable and worth more than
 * nothing.
 */
#include <fmt/format.h>

#include "bets/bet_availability_controller.h"
#include "bets/bets_manager.h"
#include "bot/features.h"
#include "engine/host/stored_settings.h"
#include "locations/progress/location_controller.h"

namespace quorral::bot {
namespace {

using bets::BetsManager;

// A plan, not yet a bet. It names its match by the position in the offered list, so it goes stale
// once that list changes.
struct Wager {
    int position = 0;
    int team = 0;
    std::vector<int> girls;

    const BetsManager::BetData& Match() const {
        return *Read<BetsManager>().GetAvailableBets().at(position);
    }
    int Price() const { return Read<BetsManager>().GetBetPrice(Match().id, girls); }
    /// Either team wins half of the time. The bot does not look at the winner.
    int ExpectedProfit() const {
        // A reward of 900 at a price of 300 gives 450 less 300, so 150: the price is paid either
        // way.
        return Read<BetsManager>().GetRewardAmount(position, team, girls) / 2 - Price();
    }
};

/// Adds the free girl who raises the expected profit most, if any does.
Wager WithBestGirl(const Wager& wager) {
    Wager best = wager;
    for (const auto& girl : Read<BetsManager>().GetGirls()) {
        if (!Read<locations::LocationController>().LocationUnlocked(girl.locationId)) continue;
        if (Read<BetsManager>().CheckGirlActive(girl.id)) continue;
        if (std::ranges::count(wager.girls, girl.id) > 0) continue;
        Wager backed = wager;
        backed.girls.push_back(girl.id);
        const bool affordable = backed.Price() <= Balance(CurrencyType::Money);
        if (affordable && backed.ExpectedProfit() > best.ExpectedProfit()) best = backed;
    }
    return best;
}

std::optional<Wager> BestWager() {
    std::optional<Wager> best;
    for (int position = 0; const auto& match : Read<BetsManager>().GetAvailableBets()) {
        const int team = match->secondTeamCoefficient > match->firstTeamCoefficient ? 1 : 0;
        // Two calls add at most two girls, one at a time, so pairs are not weighed as such. The
        // position goes up before either test below can pass over the match, and so keeps to the
        // list's index.
        const Wager wager = WithBestGirl(WithBestGirl({position++, team, {}}));
        // WithBestGirl checks the balance just for the girls it adds, so a wager without them can
        // still be too dear.
        if (wager.Price() > Balance(CurrencyType::Money)) continue;
        if (wager.ExpectedProfit() > (best ? best->ExpectedProfit() : 0)) best = wager;
    }
    return best;
}

void Place(Player& player, const Wager& wager) {
    const std::string odds =
        fmt::format("match{}/teams/{}Odds", wager.position, wager.team == 0 ? "first" : "second");
    player.ScrollTo(odds);
    player.TapUntilOpen("PlaceBetWindow", {odds});
    if (!wager.girls.empty()) {
        player.TapUntilOpen("BetGirlsSelectionWindow", {"slot1/add"});
        for (const int id : wager.girls) {
            player.ScrollTo(fmt::format("girl{}", id));
            player.Tap(fmt::format("girl{}", id));
        }
        player.TapUntilClosed("BetGirlsSelectionWindow", {"done"});
    }
    player.TapUntilClosed("PlaceBetWindow", {"place"});
}

bool HasWinnings() {
    return std::ranges::any_of(Read<BetsManager>().GetSelectedBets(), [](const auto& bet) {
        return bet->status == bets::Status::Finished && !bet->collected;
    });
}

void CollectWinnings(Player& player) {
    constexpr double Payout = 2;
    player.Tap("placedTab");
    while (HasWinnings()) {
        player.ScrollTo("win/collect");
        player.Tap("win/collect");
        player.Wait(Payout);
    }
}

}

void PlayBets(Player& player) {
    if (!GetStoredSettings().GetInt(bets::BetAvailabilityController::BetsAvailabilityKey)) return;
    // Both are worked out without touching the screen, so no tab is opened when there is nothing
    // to do.
    if (!HasWinnings() && !BestWager()) return;

    const auto heading = player.Use(Feature::Bets);
    OpenTab(player, "betsTab");
    // Before the bets, since the balance limits what BestWager accepts.
    if (HasWinnings()) CollectWinnings(player);
    player.Tap("offeredTab");
    if (BestWager() && Read<BetsManager>().GetRefreshPrice() == 0) player.Tap("redraw");
    // Worked out anew each time, since the last bet has changed the balance.
    while (const auto wager = BestWager()) {
        Place(player, *wager);
        player.Tap("offeredTab");
    }
}

}
