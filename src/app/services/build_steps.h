// The steps of building the services, one file for each group of features, and what they share.
// Each file includes only its own features, so that changing one rebuilds little.
#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <utility>

#include "core/config/config_manager.h"
#include "core/registry/persistent.h"
#include "core/save/data_save_system.h"
#include "core/tutorial/tutorial_manager.h"

namespace quorral::app::services {

/// In this order, for while it is being built a service may use only those before it.
void BuildCurrencies();
void BuildMainLoop();
void BuildSideFeatures();
void BuildEvents();

inline IDataSaveSystem& SaveSystem() {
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

}
