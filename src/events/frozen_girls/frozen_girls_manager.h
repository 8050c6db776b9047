// How far each frozen girl has been warmed.
#pragma once

#include "core/registry/managers_holder.h"
#include "core/save/saved_object.h"
#include "engine/base/event.h"
#include "events/frozen_girls/frozen_girls_config.h"

namespace quorral::events::frozen_girls {

struct FrozenGirlProgress {
    static constexpr auto SavedName = "FrozenGirlProgress";

    int id = 0;
    /// Has no upper bound.
    int pointsAmount = 0;
    /// Never set by the game.
    bool completed = false;

    void Describe(RecordFields& fields) {
        fields.Add("id", id).Add("pointsAmount", pointsAmount).Add("completed", completed);
    }
};

class FrozenGirlsManager : public Manager, public IDataSaveContainer {
public:
    /// Adds a record for each configured girl whom the list lacks.
    FrozenGirlsManager(config::Girls girls, std::vector<FrozenGirlProgress> girlsProgress);

    /// These two answer null for an unknown id.
    const FrozenGirlProgress* GetGirlProgress(int id) const;
    const config::Girl* GetGirlConfig(int id) const;
    const config::Girls& Config() const { return _girlsConfig; }
    int GetChatId() const { return _girlsConfig.chatId; }
    bool IsCompleted(int id) const;

    /// Ignores an unknown id.
    void AddPoints(int id, int amount);
    /// Raises nothing.
    void ResetProgress();

    SavedObject GetInstance() const override { return SavedObject::Of(_girlsProgress); }

    /// With her id and her new points.
    Event<int, int> GirlUpdatedEvent;

private:
    std::vector<FrozenGirlProgress> _girlsProgress;
    config::Girls _girlsConfig;
};

}
