#include "app/service_builder.h"

#include "app/data_save_watcher.h"
#include "app/services/build_steps.h"
#include "rewards/reminders/android_notification_system.h"

namespace quorral::app {
namespace {

constexpr auto ChannelId = "quindle";
constexpr auto ChannelName = "Quindle Channel";
constexpr auto ChannelDescription = "Quindle Notifications";
constexpr auto SmallIcon = "icon_0";
constexpr auto LargeIcon = "main_icon";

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
}

}
