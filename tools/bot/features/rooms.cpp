/*
 * Buys upgrades for as long as the wallet covers one, cheapest first. Also answers two windows,
 * the dialog and the rating request.
 */
#include <fmt/format.h>

#include "bot/features.h"
#include "locations/progress/location_controller.h"
#include "locations/progress/upgrade_price_provider.h"

namespace quorral::bot {
namespace {

using locations::LocationController;

/// The girl whose next step is the cheapest, if the wallet covers it.
std::optional<int> GirlToUpgrade() {
    const auto& progress = Read<LocationController>();
    std::optional<int> cheapest;
    int budget = Balance(CurrencyType::Money);
    for (int girl = 0; girl < progress.GetGirlsCount(); ++girl) {
        const int steps = progress.CountTotalCompletedSteps(girl);
        if (steps == progress.GetStepsCount(girl)) continue;
        const int price = Read<locations::UpgradePriceProvider>().EvaluatePrice(
            girl, steps, progress.CurrentLocationId());
        if (price > budget) continue;
        cheapest = girl;
        // The bar drops to the price just found, so later girls must match or beat it. With 100
        // coins and prices 80, 90 and 60, the picks are 80, then 60. On equal prices the later
        // girl wins.
        budget = price;
    }
    return cheapest;
}

}

void BuyUpgrades(Player& player) {
    // A training's photo flies for a while, and may be followed by more windows.
    constexpr double LongestFollowUp = 4;
    if (!GirlToUpgrade()) return;
    const auto heading = player.Use(Feature::Upgrades);
    OpenTab(player, "roomTab");
    // Chosen anew each round, as a purchase changes both the balance and the girl's completed
    // steps.
    while (const auto girl = GirlToUpgrade()) {
        player.TapUntilOpen("UpgradesWindow", {"upgradePanel/upgrade"});
        // Rows count from 1 and girls from 0, so girl 0 is bought in row1.
        player.TapUntilClosed("UpgradesWindow", {fmt::format("row{}/buy", *girl + 1)});
        AnswerWindows(player, LongestFollowUp);
    }
}

void AnswerDialog(Player& player) {
    player.TapUntilClosed("DialogWindow", {"answer1/button", "DialogWindow/locker"});
}

void AnswerRateUs(Player& player) {
    const auto heading = player.Use(Feature::RateUs);
    player.TapUntilClosed("RateUsWindow", {"like"});
}

}
