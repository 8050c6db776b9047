/*
 * Picks sample arguments for a window by its name, so that it opens with something to show. Some
 * are fixed amounts and ids; others come from the running game's managers and configs, so those
 * must be there when ArgumentsFor is called. A name without an entry gets empty arguments.
 */
#include "drive/window_arguments.h"

#include "bets/bets_manager.h"
#include "core/config/config_manager.h"
#include "events/dates/date_rewards.h"
#include "locations/chat/chat_manager.h"
#include "secret_room/dossier/dossier_config.h"
#include "secret_room/rps/rps_config.h"
#include "ui/ads/ad_windows.h"

namespace quorral::drive {
namespace {

/// About what an upgrade costs in the second venue.
constexpr int Price = 40'000;
constexpr int DateGift = 15'000;
constexpr int FirstGirl = 1;
constexpr int FirstLocation = 1;

template <class T>
T& Get() {
    return ManagersHolder::GetManager<T>();
}

// The key comes from the config type itself, so a caller names only the type and cannot pair it
// with another config's key.
template <class T>
T Config() {
    return Get<ConfigManager>().GetConfig<T>(T::Key);
}

}

// The first match returns. Lists are read with at(0), which throws on an empty list instead of
// handing a window a missing entry.
WindowArgs ArgumentsFor(std::string_view window) {
    const events::dates::Rewards rewards{{CurrencyType::Money, DateGift},
                                         {CurrencyType::Energy, 10}};
    // The second amount follows the first: 40,000 gives 20,000.
    if (window == "AnalyticBonusWindow") return {Price, Price / 2, 50};
    if (window == "ChatPhotoViewWindow") {
        return {Get<locations::photo_chat::ChatManager>().GetChatDatas().at(0), 0};
    }
    if (window == "DialogWindow") return {FirstGirl, 1, FirstLocation};
    if (window == "DossierPhotoViewWindow")
        return {Config<secret_room::dossier::config::Dossier>().coaches.at(0), 0};
    if (window == "GirlsEventLoseWindow") return {false, Action(), Action(), rewards, FirstGirl};
    if (window == "GirlsEventWinWindow") return {rewards, Action(), 1.5f};
    if (window == "NoMoneyWindow") return {Price};
    if (window == "PlaceBetWindow")
        return {Get<bets::BetsManager>().GetAvailableBets().at(0)->id, 0, 0};
    if (window == "RPSWindow") return {Config<secret_room::rps::config::RPSGirls>().girls.at(0)};
    if (window == "UpgradeGirlWindow") return {FirstGirl, 0, 1, Action()};
    if (window == "WatchAdsRewardEnergyWindow")
        return ui::WatchAdsRewardWindow::ArgsFor(Get<AdsEnergyManager>());
    if (window == "WatchAdsRewardMoneyWindow")
        return ui::WatchAdsRewardWindow::ArgsFor(Get<AdsCoinsManager>());
    // Only one pack is on offer at a time, and a window closes on any other.
    if (window.ends_with("PhotoPackWindow")) return {"weekend"};
    return {};
}

}
