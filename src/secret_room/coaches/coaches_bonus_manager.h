// The coaches, and the one timed bonus that can run at a time.
#pragma once

#include "engine/scene/component.h"
#include "secret_room/coaches/coach_manager.h"

namespace quorral::secret_room {

class CoachesBonusManager : public Component, public IManager, public IDataSaveContainer {
public:
    /// The two flags follow their dates on every fixed step.
    struct CoachesBonusData {
        static constexpr auto SavedName = "CoachesBonusManager.CoachesBonusData";

        bool bonusActive = false;
        CoachType bonusType = CoachType::Nurse;
        DateTime bonusExpirationDate;
        bool freeBonusAvailable = false;
        DateTime freeBonusRefreshDate;

        void Describe(RecordFields& fields);
    };

    void Initialize(config::CoachesRoom coachesRoom, CoachesBonusData coachesBonusData);

    bool BonusActive() const { return _data.bonusActive; }
    /// Of the running bonus, or of the last one.
    CoachType BonusType() const { return _data.bonusType; }
    bool IsBonusRunning(CoachType type) const { return BonusActive() && BonusType() == type; }
    DateTime BonusExpirationDate() const { return _data.bonusExpirationDate; }
    bool FreeBonusAvailable() const { return _data.freeBonusAvailable; }
    DateTime FreeBonusRefreshDate() const { return _data.freeBonusRefreshDate; }

    /// In the order of the configuration, which every coach index follows.
    const std::vector<std::unique_ptr<CoachManager>>& GetCoaches() const { return _coachManagers; }
    /// Null when no coach has that type.
    CoachManager* GetCoach(CoachType coachType) const;
    CoachManager& GetCoach(int index) const { return *_coachManagers.at(index); }
    /// -1 when no coach has that id.
    int GetCoachIndex(int id) const;

    /// For `amount` paid periods. The caller takes the price.
    void ActivateBonus(CoachType type, int amount);
    /// Extends a running bonus of the same type, and replaces one of another.
    void ActivateBonus(CoachType type, TimeSpan duration);
    /// False when the free activation is not available.
    bool ActivateFreeBonus(CoachType type);
    /// No bonus, and every coach at her first level. Raises nothing.
    void Reset();

    SavedObject GetInstance() const override { return SavedObject::Of(_data); }

    /// True after an activation; false on expiry, while `BonusActive` still reads true.
    Event<bool> BonusActivatedEvent;

private:
    void FixedUpdate() override;

    std::vector<std::unique_ptr<CoachManager>> _coachManagers;
    CoachesBonusData _data;
    config::CoachesRoom _coachesRoom;
};

}
