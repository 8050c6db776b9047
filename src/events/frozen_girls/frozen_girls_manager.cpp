/*
 * Pairs the configured girls with their saved points, matched by id. AddPoints changes a record
 * and then announces the new total, from which a listening screen can redraw itself.
 */
#include "events/frozen_girls/frozen_girls_manager.h"

#include "core/util/list_extensions.h"

namespace quorral::events::frozen_girls {

FrozenGirlsManager::FrozenGirlsManager(config::Girls girls,
                                       std::vector<FrozenGirlProgress> girlsProgress)
    : _girlsProgress(std::move(girlsProgress)), _girlsConfig(std::move(girls)) {
    // Goes through the member, since `girls` has been moved from by now. Saved records of girls
    // who are no longer configured stay in the list.
    for (const auto& girl : _girlsConfig.girls) {
        if (!GetGirlProgress(girl.id)) _girlsProgress.push_back({.id = girl.id});
    }
}

const FrozenGirlProgress* FrozenGirlsManager::GetGirlProgress(int id) const {
    return FindBy(_girlsProgress, &FrozenGirlProgress::id, id);
}

const config::Girl* FrozenGirlsManager::GetGirlConfig(int id) const {
    return FindBy(_girlsConfig.girls, &config::Girl::id, id);
}

bool FrozenGirlsManager::IsCompleted(int id) const {
    const auto* progress = GetGirlProgress(id);
    return progress && progress->completed;
}

void FrozenGirlsManager::AddPoints(int id, int amount) {
    auto* progress = FindBy(_girlsProgress, &FrozenGirlProgress::id, id);
    if (!progress) return;
    progress->pointsAmount += amount;
    // Passes the total and not the step: 7 points and 1 more raise 8.
    GirlUpdatedEvent.Raise(id, progress->pointsAmount);
}

void FrozenGirlsManager::ResetProgress() {
    // The id is carried over, or later lookups would not find the record.
    for (auto& progress : _girlsProgress) progress = {.id = progress.id};
}

}
