/*
 * Keeps a record for each girl id that is asked for and moves it through its levels, its start and
 * its lock. Initialize has to run first, since the level limits come from the configuration it
 * reads. Level changes are written before their event is raised, and FixedUpdate swaps a record
 * whose lock has run out for a fresh one.
 */
#include "events/dates/room_event_manager.h"

#include "core/config/config_manager.h"
#include "core/network/network_time_provider.h"
#include "core/util/list_extensions.h"

namespace quorral::events::dates {

void RoomEventManager::Initialize(std::vector<Girl> girls) {
    _girls = std::move(girls);
    _girlsConfig = ManagersHolder::GetManager<ConfigManager>().GetConfig<config::GirlsConfig>(
        config::GirlsConfig::Key);
    OnInitialized.Raise();
}

const config::GirlData* RoomEventManager::GetGirlConfig(int id) const {
    return FindBy(_girlsConfig.girls, &config::GirlData::id, id);
}

int RoomEventManager::GetMaxLevel(int id) const {
    const auto* girl = GetGirlConfig(id);
    if (!girl) throw std::out_of_range(fmt::format("The dates have no girl {}", id));
    return static_cast<int>(girl->steps.size()) - 1;
}

Girl& RoomEventManager::GetGirl(int id) {
    if (auto* girl = FindBy(_girls, &Girl::id, id)) return *girl;
    return _girls.emplace_back(Girl{.id = id});
}

TimeSpan RoomEventManager::GetTimeLeft(int id) {
    const DateTime resetDate = GetGirl(id).resetDate;
    if (!_networkTimeProvider->CurrentDate()) return TimeSpan::MinValue();
    return resetDate - DateTime::Now();
}

void RoomEventManager::IncreaseLevel(int id) {
    Girl& girl = GetGirl(id);
    // With three steps the top level is 2: a girl at 1 goes to 2 with an event, and a girl at 2
    // stays there without one.
    if (girl.level < GetMaxLevel(id)) OnLevelIncreased.Raise(id, ++girl.level);
}

void RoomEventManager::ResetLevel(int id) {
    Girl& girl = GetGirl(id);
    girl.level = 0;
    girl.started = false;
    OnLevelIncreased.Raise(id, 0);
}

void RoomEventManager::ActivateResetTimer(int id) {
    Girl& girl = GetGirl(id);
    girl.reset = true;
    girl.resetDate = DateTime::Today().AddDays(1);
}

void RoomEventManager::FixedUpdate() {
    // By index, since a listener may add a record.
    for (std::size_t index = 0; index < _girls.size(); ++index) {
        const int id = _girls[index].id;
        if (!_girls[index].reset || GetTimeLeft(id) > TimeSpan::Zero()) continue;
        // The whole record starts over, so the level, the start and the used revive clear along
        // with the lock.
        _girls[index] = {.id = id};
        OnGirlUpdated.Raise(id);
    }
}

}
