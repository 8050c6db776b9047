/*
 * Collects the daily rewards. The Answer functions deal with a window that is already open, while
 * ClaimCalendarDay goes and opens the calendar, leaving the rest to AnswerWindows.
 */
#include "bot/features.h"
#include "rewards/calendar/calendar_manager.h"

namespace quorral::bot {

void AnswerWheel(Player& player) {
    const auto heading = player.Use(Feature::Wheel);
    const int coins = Balance(CurrencyType::Money);
    player.Tap("stage/spin");
    player.TapUntil({"win/collect"}, [=] { return Balance(CurrencyType::Money) > coins; });
    player.TapUntilClosed("DailyBonusWindow", {"close"});
}

void AnswerCalendar(Player& player) {
    const auto heading = player.Use(Feature::Calendar);
    // Asks whether the calendar is open at all, not whether it is on top, so a window that covers
    // it does not end the tapping early.
    player.TapUntil({"collect", "close"},
                    [&] { return !player.HasWindow("RewardCalendarWindow"); });
}

void AnswerPhotoPack(Player& player) {
    const auto heading = player.Use(Feature::PhotoPacks);
    player.TapUntilClosed(player.TopWindow(), {"turn", "close"});
}

void ClaimCalendarDay(Player& player) {
    if (!Read<rewards::calendar::CalendarManager>().IsRewardAvailable()) return;
    OpenTab(player, "slotTab");
    if (!player.Sees("left/calendar")) return;
    player.Tap("left/calendar");
    AnswerWindows(player);
}

}
