// One coach and her saved level.
#pragma once

#include "core/save/data_saver.h"
#include "engine/base/event.h"
#include "secret_room/coaches/coaches_config.h"

namespace quorral::secret_room {

class CoachManager : public Manager {
public:
    explicit CoachManager(config::Coach coach);

    int Id() const { return _coach.id; }
    const std::string& NameKey() const { return _coach.nameKey; }
    CoachType Type() const { return _coach.type; }

    /// From 1.
    int Level() const { return _level; }
    int MaxLevel() const { return static_cast<int>(_coach.levels.size()); }
    bool IsCompleted() const { return _level >= MaxLevel(); }

    const std::vector<config::Level>& GetLevels() const { return _coach.levels; }
    /// Null for a level that she does not have.
    const config::Level* GetLevel(int level) const;
    const config::Level& GetCurrentLevel() const { return _coach.levels.at(_level - 1); }
    int CurrentBonusProbability() const { return GetCurrentLevel().probability; }
    int CurrentBonusValue() const { return GetCurrentLevel().bonus; }
    /// Rolls the current level's chance: its bonus, or 0.
    int GetBonus() const;

    /// Takes no money, and does nothing at the last level.
    void UpgradeLevel();
    void Reset() { StoreLevel(1); }

    /// With the new level.
    Event<CoachType, int> LevelUpgradedEvent;

private:
    std::string LevelKey() const;
    void StoreLevel(int level);

    config::Coach _coach;
    int _level = 1;
    ManagerReference<DataSaver> _dataSaver;
};

}
