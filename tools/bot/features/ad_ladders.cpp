#include "bot/features.h"
#include "core/ads/ads_reward_manager.h"

namespace quorral::bot {
namespace {

/// Watches one video for each rung.
void Climb(Player& player, const AdsRewardManager& ladder, const std::string& window,
           const std::vector<std::string>& wayThere) {
    for (std::size_t rung = 0; rung < ladder.GetReward().size(); ++rung) {
        // The way there may close, once the reward has been paid.
        if (!player.Find(wayThere)) return;
        player.TapUntilOpen(window, wayThere);
        player.TapUntilClosed(window, {"watch"});
        AnswerWindows(player);
    }
}

}

void ClimbCoinLadder(Player& player) {
    const auto heading = player.Use(Feature::CoinAds);
    Climb(player, Read<AdsCoinsManager>(), "WatchAdsRewardMoneyWindow", {"freeCoins", "menu"});
}

void ClimbEnergyLadder(Player& player) {
    OpenTab(player, "slotTab");
    // Spinning with no energy left brings the shortage's offers.
    if (Balance(CurrencyType::Energy) == 0) {
        player.Tap("machine/spin");
        AnswerWindows(player);
    }
    const auto heading = player.Use(Feature::EnergyAds);
    Climb(player, Read<AdsEnergyManager>(), "WatchAdsRewardEnergyWindow", {"freeEnergy"});
}

}
