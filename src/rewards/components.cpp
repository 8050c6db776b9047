/*
 * Registers the component types of the calendar, daily bonus, puzzles, photo packs, start queue
 * and reminders in one function, where a new type has to be added too.
 */
#include "rewards/components.h"

#include "engine/scene/template.h"
#include "rewards/calendar/calendar_button.h"
#include "rewards/calendar/calendar_reward_animation.h"
#include "rewards/calendar/reward_calendar_window.h"
#include "rewards/daily_bonus/daily_bonus_view.h"
#include "rewards/photo_packs/photo_pack_window.h"
#include "rewards/puzzles/puzzle_window.h"
#include "rewards/reminders/quorral_notifications_controller.h"
#include "rewards/start_queue/packs_view.h"

namespace quorral::rewards {

// The using directives allow short names in the lists. A type name found in two of these
// namespaces would be ambiguous here and would have to be qualified.
void RegisterRewardsComponents() {
    using namespace calendar;
    using namespace daily_bonus;
    using namespace photo_packs;

    RegisterComponents<DailyBonusWindow, DailyBonusView, DailyBonusRewardView,
                       DailyBonusRewardAnimation, DailyNotificationWatcher,
                       DailyButtonActivationComponent>();
    RegisterComponents<RewardCalendarWindow, DailyItemView, MonthlyPoint, MonthlyProgressView,
                       CalendarRewardAnimation, CalendarButtonVisibilityChecker,
                       CalendarNotificationWatcher>();
    // Registered under a name given here, as is CardView below; changing the string would break
    // whatever refers to it.
    RegisterComponent<RewardView>("CalendarRewardView");
    RegisterComponents<puzzles::PuzzleWindow, puzzles::PuzzleView>();
    RegisterComponents<PhotoPackWindow, PhotoPackRewardView, PhotoPackButton>();
    RegisterComponent<CardView>("PhotoPackCardView");
    RegisterComponents<PacksView, reminders::QuorralNotificationsController>();
}

}
