#include "app/service_builder.h"

#include "app/data_save_watcher.h"
#include "core/ads/ads_reward_manager.h"
#include "core/ads/video_reward_manager.h"
#include "core/config/config_manager.h"
#include "core/energy/energy_manager.h"
#include "core/registry/persistent.h"
#include "core/save/data_save_system.h"
#include "core/tutorial/tutorial_manager.h"

namespace quorral::app {
namespace {

constexpr int DefaultMoneyAmount = 410000;
constexpr int DefaultEnergyAmount = 25;
constexpr int DefaultJackpotAmount = 0;
constexpr int DefaultRosesAmount = 8;

DataSaveSystem& SaveSystem() {
    return ManagersHolder::GetManager<DataSaveSystem>();
}

template <class T>
T Config(std::string_view key) {
    return ManagersHolder::GetManager<ConfigManager>().GetConfig<T>(key);
}

/// Until the main tutorial is completed, every launch starts the game over.
template <class T>
std::optional<T> Saved() {
    if (!ManagersHolder::GetManager<TutorialManager>().MainTutorialCompleted()) return std::nullopt;
    return SaveSystem().GetDataSaveContainer<T>();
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

}

// While it is being built, a service may use only those before it.
void BuildServices() {
    AddObject<QuorralWallet>(Saved<QuorralWallet>().value_or(NewWallet()));
    AddComponent<EnergyManager>(Saved<EnergyManager::EnergyContainer>());
    AddComponent<AdsEnergyManager>();
    AddComponent<AdsCoinsManager>();
    auto& saveWatcher = AddComponent<DataSaveWatcher>();
    AddObject<VideoRewardManager>();

    // Last of all: a save without every container would lose the progress of the others.
    saveWatcher.BeginWatching();
}

}
