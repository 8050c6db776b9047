/*
 * Registers the component types of the locations, from rooms and upgrades to the map, dialogs and
 * tutorials, and hands over to the photo chat for its own. A component used in a template has to
 * be listed in one of these calls.
 */
#include "locations/components.h"

#include "engine/scene/template.h"
#include "locations/ads/watch_ads_money_window.h"
#include "locations/chat/components.h"
#include "locations/dialogs/dialog_window.h"
#include "locations/map/map_window.h"
#include "locations/room/rate_us_controller.h"
#include "locations/upgrades/follow_up_windows.h"
#include "locations/upgrades/room_notification_watcher.h"
#include "locations/upgrades/upgrades_window.h"
#include "locations/walkthrough/back_to_room_tutorial.h"
#include "locations/walkthrough/quorral_tutorial.h"

namespace quorral::locations {

void RegisterLocationsComponents() {
    RegisterComponents<WatchAdsMoneyWindow>();
    RegisterComponents<LocationView, Room, PageIndicator, UpgradeModeTimer, PhrasesProvider,
                       TrainingPhoto, RoomCompletedAnimation, RateUsController>();
    RegisterComponents<UpgradesWindow, UpgradesWindowTutorial, UpgradeProgressView, UpgradeStepView,
                       UpgradeStep, RoomNotificationWatcher>();
    RegisterComponents<AnalyticBonusWindow, TrainingWindow, UpgradeGirlWindow>();
    RegisterComponents<map::MapWindow, map::MapItemButton, map::MapWindowButton,
                       map::RoomCompletedWindow>();
    // Another RoomCompletedAnimation is registered above from the outer namespace, so the map's
    // one gets a name of its own to keep the two apart in templates.
    RegisterComponent<map::RoomCompletedAnimation>("MapRoomCompletedAnimation");
    RegisterComponents<QuorralTutorial, BackToRoomTutorial>();
    RegisterComponents<dialogs::DialogWindow, dialogs::AnswerView, dialogs::RewardProgress>();
    photo_chat::RegisterChatComponents();
}

}
