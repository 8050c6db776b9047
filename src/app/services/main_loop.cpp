/*
 * Builds the services for upgrades, locations, chat, the daily bonus and the slot machine, from
 * the configuration and the save. It must run before DataSaveWatcher::BeginWatching, which looks
 * up the location controller and the daily bonus manager. The order of the lines also sets the
 * place in the save file of each service that saves something.
 */
#include "app/services/build_steps.h"
#include "core/analytics/analytics_manager.h"
#include "locations/chat/chat_manager.h"
#include "locations/dialogs/reward_manager.h"
#include "locations/progress/location_controller.h"
#include "locations/progress/upgrade_price_provider.h"
#include "rewards/daily_bonus/daily_bonus_manager.h"
#include "slot_machine/spin/slot_machine.h"
#include "slot_machine/spin/slot_machine_rewards_provider.h"

namespace quorral::app::services {
namespace {

using namespace locations;
using namespace rewards;
using namespace slot_machine;

// Gives one entry for each girl of the current location. The controller is looked up on each call,
// so the result follows a change of location.
std::vector<AnalyticsManager::GirlProgress> CurrentLocationProgress() {
    const auto& controller = ManagersHolder::GetManager<LocationController>();
    std::vector<AnalyticsManager::GirlProgress> girls;
    for (int index = 0; index < controller.GetGirlsCount(); ++index) {
        girls.push_back({controller.GetGirlId(controller.CurrentLocationId(), index),
                         controller.CountTotalCompletedSteps(index)});
    }
    return girls;
}

}

void BuildMainLoop() {
    AddObject<UpgradePriceProvider>(Config<locations::config::UpgradeData>());
    // The saved type is deduced from the parameter of IsSound, which is passed on to the save
    // system with the request.
    AddObject<LocationController>(Config<locations::config::LocationsData>(),
                                  SavedOrNew(LocationController::IsSound));
    // Analytics is registered before the services are built, so it gets its source here, once the
    // controller that the function looks up exists.
    ManagersHolder::GetManager<AnalyticsManager>().SetLocationSource(CurrentLocationProgress);
    AddObject<SlotMachineRewardsProvider>(Config<slot_machine::config::SlotMachineRewards>());
    AddObject<photo_chat::ChatManager>(Config<photo_chat::config::ChatDataList>(),
                                       SavedOrNew<std::vector<photo_chat::Message>>());
    AddComponent<daily_bonus::DailyBonusManager>(Config<daily_bonus::config::DailyBonusData>());
    AddObject<SlotMachineCombinationsProvider>(CombinationWeights::Main());
    AddObject<SlotMachine>();
    AddObject<dialogs::RewardManager>();
}

}
