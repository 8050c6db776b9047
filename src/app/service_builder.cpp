#include "app/service_builder.h"

#include "app/data_save_watcher.h"
#include "bets/bets_manager.h"
#include "core/ads/ads_reward_manager.h"
#include "core/ads/video_reward_manager.h"
#include "core/analytics/analytics_manager.h"
#include "core/config/config_manager.h"
#include "core/energy/energy_manager.h"
#include "core/registry/persistent.h"
#include "core/save/data_save_system.h"
#include "core/shop/packs_manager.h"
#include "core/tutorial/tutorial_manager.h"
#include "core/wallet/owed_currency.h"
#include "events/dates/room_event_manager.h"
#include "events/dates/roses_manager.h"
#include "events/frozen_girls/board_manager.h"
#include "events/frozen_girls/dice_manager.h"
#include "events/frozen_girls/frozen_girls_manager.h"
#include "locations/chat/chat_manager.h"
#include "locations/dialogs/reward_manager.h"
#include "locations/progress/location_controller.h"
#include "locations/progress/upgrade_price_provider.h"
#include "rewards/calendar/calendar_manager.h"
#include "rewards/calendar/calendar_reward_animation.h"
#include "rewards/daily_bonus/daily_bonus_manager.h"
#include "rewards/photo_packs/photo_pack_manager.h"
#include "rewards/puzzles/puzzle_manager.h"
#include "rewards/reminders/android_notification_system.h"
#include "secret_room/coaches/coaches_bonus_manager.h"
#include "secret_room/rps/rps_rules.h"
#include "secret_room/secret_room_locker.h"
#include "slot_machine/rewards/winnings.h"
#include "slot_machine/spin/slot_machine.h"
#include "slot_machine/spin/slot_machine_rewards_provider.h"
#include "slot_machine/tournament/tournament_manager.h"

namespace quorral::app {
namespace {

using namespace events;
using namespace locations;
using namespace rewards;
using namespace secret_room;
using namespace slot_machine;

constexpr int DefaultMoneyAmount = 410000;
constexpr int DefaultEnergyAmount = 25;
constexpr int DefaultJackpotAmount = 0;
constexpr int DefaultRosesAmount = 8;
constexpr int DefaultDiceAmount = 10;
constexpr int DefaultHairdryersAmount = 35;
constexpr int SecretRoomKeysAmount = 100;

constexpr auto ChannelId = "quindle";
constexpr auto ChannelName = "Quindle Channel";
constexpr auto ChannelDescription = "Quindle Notifications";
constexpr auto SmallIcon = "icon_0";
constexpr auto LargeIcon = "main_icon";

IDataSaveSystem& SaveSystem() {
    return ManagersHolder::GetManager<DataSaveSystem>();
}

template <class T>
T Config() {
    return ManagersHolder::GetManager<ConfigManager>().GetConfig<T>(T::Key);
}

/// Until the main tutorial is completed, every launch starts the game over.
template <class T>
std::optional<T> Saved(bool (*isSound)(const T&) = nullptr) {
    if (!ManagersHolder::GetManager<TutorialManager>().MainTutorialCompleted()) return std::nullopt;
    return SaveSystem().GetDataSaveContainer<T>(isSound);
}

template <class T>
T SavedOrNew(bool (*isSound)(const T&) = nullptr) {
    return Saved<T>(isSound).value_or(T());
}

/// Registers a service, and gives one that saves something the next place in the save file.
template <class T>
T& Register(T& service) {
    ManagersHolder::AddManager(service);
    if constexpr (std::derived_from<T, IDataSaveContainer>) SaveSystem().AddSaveContainer(service);
    return service;
}

template <class T, class... Args>
T& AddObject(Args&&... args) {
    return Register(ManagersHolder::AddManager(std::make_unique<T>(std::forward<Args>(args)...)));
}

/// The arguments, if any, are for the component's Initialize.
template <class T, class... Args>
T& AddComponent(Args&&... args) {
    T& component = CreatePersistent<T>();
    if constexpr (sizeof...(Args) > 0) component.Initialize(std::forward<Args>(args)...);
    return Register(component);
}

QuorralWallet NewWallet() {
    QuorralWallet wallet;
    wallet.SetCurrency(CurrencyType::Money, DefaultMoneyAmount);
    wallet.SetCurrency(CurrencyType::Energy, DefaultEnergyAmount);
    wallet.SetCurrency(CurrencyType::Jackpot, DefaultJackpotAmount);
    wallet.SetCurrency(CurrencyType::Roses, DefaultRosesAmount);
    return wallet;
}

frozen_girls::FrozenGirlsEventWallet NewEventWallet() {
    using enum frozen_girls::FrozenGirlsEventCurrencyType;
    frozen_girls::FrozenGirlsEventWallet wallet;
    wallet.SetCurrency(Dice, DefaultDiceAmount);
    wallet.SetCurrency(Hairdryer, DefaultHairdryersAmount);
    return wallet;
}

/// The dates keep their progress by their own tutorial, not by the main one.
std::vector<dates::Girl> SavedDatesGirls() {
    using Girls = std::vector<dates::Girl>;
    if (!ManagersHolder::GetManager<TutorialManager>().IsCompleted(tutorial::Dates)) return {};
    return SaveSystem().GetDataSaveContainer<Girls>().value_or(Girls());
}

std::vector<AnalyticsManager::GirlProgress> CurrentLocationProgress() {
    const auto& controller = ManagersHolder::GetManager<LocationController>();
    std::vector<AnalyticsManager::GirlProgress> girls;
    for (int index = 0; index < controller.GetGirlsCount(); ++index) {
        girls.push_back({controller.GetGirlId(controller.CurrentLocationId(), index),
                         controller.CountTotalCompletedSteps(index)});
    }
    return girls;
}

void BuildCurrencies() {
    AddObject<QuorralWallet>(Saved<QuorralWallet>().value_or(NewWallet()));
    AddComponent<EnergyManager>(Saved<EnergyManager::EnergyContainer>());
    AddComponent<dates::RosesManager>(
        SaveSystem().GetDataSaveContainer<dates::RosesManager::RosesContainer>());
    AddComponent<AdsEnergyManager>();
    AddComponent<AdsCoinsManager>();
}

void BuildMainLoop() {
    AddObject<UpgradePriceProvider>(Config<locations::config::UpgradeData>());
    AddObject<LocationController>(Config<locations::config::LocationsData>(),
                                  SavedOrNew(LocationController::IsSound));
    ManagersHolder::GetManager<AnalyticsManager>().SetLocationSource(CurrentLocationProgress);
    AddObject<SlotMachineRewardsProvider>(Config<slot_machine::config::SlotMachineRewards>());
    AddObject<photo_chat::ChatManager>(Config<photo_chat::config::ChatDataList>(),
                                       SavedOrNew<std::vector<photo_chat::Message>>());
    AddComponent<daily_bonus::DailyBonusManager>(Config<daily_bonus::config::DailyBonusData>());
    AddObject<SlotMachineCombinationsProvider>(CombinationWeights::Main());
    AddObject<SlotMachine>();
    AddObject<dialogs::RewardManager>();
}

void BuildSideFeatures() {
    AddComponent<bets::BetsManager>(SavedOrNew<bets::BetsManager::Bets>(),
                                    Config<bets::config::Bets>(), Config<bets::config::Girls>(),
                                    Config<bets::config::Teams>());
    AddComponent<PacksManager>(SavedOrNew<PacksManager::Packs>());
    AddObject<SecretRoomLocker>(SecretRoomKeysAmount);
    AddObject<puzzles::PuzzleManager>(Config<puzzles::config::PuzzleCollection>(),
                                      SavedOrNew<std::vector<puzzles::PuzzleProgress>>());
    AddComponent<calendar::CalendarManager>(
        Config<calendar::config::Calendar>(),
        SavedOrNew<calendar::CalendarManager::CalendarSaveContainer>());
    AddObject<VideoRewardManager>();
    AddComponent<CoachesBonusManager>(Config<secret_room::config::CoachesRoom>(),
                                      SavedOrNew<CoachesBonusManager::CoachesBonusData>());
    AddComponent<tournament::TournamentManager>(Saved<tournament::TournamentData>(),
                                                Config<tournament::config::Tournament>());
    AddComponent<photo_packs::PhotoPackManager>(
        Config<photo_packs::config::PhotoPacks>(),
        SavedOrNew<std::vector<photo_packs::PackProgress>>());
}

void BuildEvents() {
    using namespace frozen_girls;
    AddObject<FrozenGirlsEventWallet>(Saved<FrozenGirlsEventWallet>().value_or(NewEventWallet()));
    AddObject<FrozenGirlsManager>(Config<frozen_girls::config::Girls>(),
                                  SavedOrNew<std::vector<FrozenGirlProgress>>());
    AddComponent<DiceManager>(SavedOrNew<DiceManager::DiceContainer>());
    AddComponent<dates::RoomEventManager>(SavedDatesGirls());
}

/// What a run that was killed had won and not yet credited, because the animation that credits it
/// was still playing. The wheel pays its own as it is built, and a date on the next visit to its
/// room.
void PayUnpaidRewards() {
    PayUnpaidCurrencies();
    PayUnpaidSpins();
    frozen_girls::BoardManager::PayUnpaidRewards();
    calendar::CalendarRewardAnimation::PayUnpaidRewards();
    rps::Winnings::PayInterrupted();
}

}

// While it is being built, a service may use only those before it.
void BuildServices() {
    BuildCurrencies();
    BuildMainLoop();
    auto& saveWatcher = AddComponent<DataSaveWatcher>();
    BuildSideFeatures();
    BuildEvents();
    AddObject<reminders::NotificationsManager>(
        std::make_unique<reminders::AndroidNotificationSystem>(
            ChannelId, ChannelName, ChannelDescription, SmallIcon, LargeIcon));

    // Last of all: a save without every container would lose the progress of the others.
    saveWatcher.BeginWatching();
    PayUnpaidRewards();
}

}
