/*
 * Plays dates until the roses run out or the last girl has had her turn. PlayDates walks the girls
 * in the order of the config and Court plays one of them, while the rose balance and the resting
 * state are read afresh to decide when to move on.
 */
#include "bot/features.h"
#include "engine/host/stored_settings.h"
#include "events/dates/dates_availability_controller.h"
#include "events/dates/room_event_manager.h"

namespace quorral::bot {
namespace {

using events::dates::DatesAvailabilityController;
using events::dates::RoomEventManager;

constexpr int RosesPerDate = 4;

bool IsResting(int girlId) {
    return std::ranges::any_of(Read<RoomEventManager>().Girls(),
                               [=](const auto& girl) { return girl.id == girlId && girl.reset; });
}

/// Until she is won or the roses are gone. The video that revives a lost date is always watched.
void Court(Player& player, int girlId) {
    // A resting girl is done once the back button is in reach. Otherwise start or shuffle must be
    // in reach as well, so an empty balance alone does not end the tapping.
    const auto isOver = [&] {
        if (IsResting(girlId)) return player.Sees("leftPanel/back");
        return Balance(CurrencyType::Roses) == 0 && player.Find({"hud/start", "shuffle"});
    };
    player.TapUntil({"welcome/dim", "currency_overview/dim", "revive", "giveUp", "continue",
                     "tapArea", "cup2", "hud/start", "shuffle"},
                    isOver);
}

}

void PlayDates(Player& player) {
    if (!GetStoredSettings().GetInt(DatesAvailabilityController::DatesAvailabilityKey)) return;
    const auto& girls = Read<RoomEventManager>().Config().girls;
    if (Balance(CurrencyType::Roses) < RosesPerDate) return;
    // An empty list of girls also counts as all resting and ends the visit here.
    if (std::ranges::all_of(girls, [](const auto& girl) { return IsResting(girl.id); })) return;

    const auto heading = player.Use(Feature::Dates);
    OpenTab(player, "datesTab");
    for (const auto& girl : girls) {
        Court(player, girl.id);
        if (Balance(CurrencyType::Roses) == 0 || &girl == &girls.back()) break;
        player.Tap("rightPanel/next");
    }
    player.Tap("leftPanel/back");
}

}
