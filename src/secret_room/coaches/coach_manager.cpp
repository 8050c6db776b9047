/*
 * Keeps a coach's level between 1 and her last level, and answers for her bonus from that level's
 * entry. Levels count from 1 while the list counts from 0, so each lookup subtracts one.
 */
#include "secret_room/coaches/coach_manager.h"

#include <algorithm>

#include "engine/base/random.h"

namespace quorral::secret_room {

CoachManager::CoachManager(config::Coach coach) : _coach(std::move(coach)) {
    // The configuration may have lost levels since the save was written.
    _level = std::max(1, std::min(_dataSaver->GetData(LevelKey(), 1), MaxLevel()));
}

const config::Level* CoachManager::GetLevel(int level) const {
    return level >= 1 && level <= MaxLevel() ? &_coach.levels[level - 1] : nullptr;
}

int CoachManager::GetBonus() const {
    return Random().Range(0, 100) <= CurrentBonusProbability() ? CurrentBonusValue() : 0;
}

void CoachManager::UpgradeLevel() {
    if (IsCompleted()) return;
    // Stored before the event, so that listeners already read the new level.
    StoreLevel(_level + 1);
    LevelUpgradedEvent.Raise(Type(), _level);
}

std::string CoachManager::LevelKey() const {
    // Type and id together keep the coaches' saves apart; a change to either one starts her again
    // from level 1.
    return fmt::format("CoachManager_{}_{}", EnumName(Type()), Id());
}

void CoachManager::StoreLevel(int level) {
    _level = level;
    _dataSaver->PutData(LevelKey(), level);
}

}
