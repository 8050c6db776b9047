#include "app/service_builder.h"

#include "app/data_save_watcher.h"
#include "app/services/build_steps.h"
#include "core/wallet/owed_currency.h"
#include "events/frozen_girls/board_manager.h"
#include "rewards/calendar/calendar_reward_animation.h"
#include "rewards/reminders/android_notification_system.h"
#include "secret_room/rps/rps_rules.h"
#include "slot_machine/rewards/winnings.h"

namespace quorral::app {
namespace {

constexpr auto ChannelId = "quindle";
constexpr auto ChannelName = "Quindle Channel";
constexpr auto ChannelDescription = "Quindle Notifications";
constexpr auto SmallIcon = "icon_0";
constexpr auto LargeIcon = "main_icon";

/// What a run that was killed had won and not yet credited, because the animation that credits it
/// was still playing. The wheel pays its own as it is built, and a date on the next visit to its
/// room.
void PayUnpaidRewards() {
    PayUnpaidCurrencies();
    slot_machine::PayUnpaidSpins();
    events::frozen_girls::BoardManager::PayUnpaidRewards();
    rewards::calendar::CalendarRewardAnimation::PayUnpaidRewards();
    secret_room::rps::Winnings::PayInterrupted();
}

}

// While it is being built, a service may use only those before it. The steps live in services/,
// one file for each group of features.
void BuildServices() {
    using namespace services;
    BuildCurrencies();
    BuildMainLoop();
    auto& saveWatcher = AddComponent<DataSaveWatcher>();
    BuildSideFeatures();
    BuildEvents();
    AddObject<rewards::reminders::NotificationsManager>(
        std::make_unique<rewards::reminders::AndroidNotificationSystem>(
            ChannelId, ChannelName, ChannelDescription, SmallIcon, LargeIcon));

    // Last of all: a save without every container would lose the progress of the others.
    saveWatcher.BeginWatching();
    PayUnpaidRewards();
}

}
