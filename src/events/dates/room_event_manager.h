// The progress of each girl's date, and the lock that follows a completed one.
#pragma once

#include "engine/scene/component.h"
#include "events/dates/dates_config.h"

namespace quorral::inline core {
class NetworkTimeProvider;
}

namespace quorral::events::dates {

struct Girl {
    static constexpr auto SavedName = "GirlsEvent.Manager.Girl";

    int id = 0;
    /// The index of her current step.
    int level = 0;
    bool started = false;
    /// The free revive of this date has been used.
    bool revived = false;
    /// She is locked until `resetDate`.
    bool reset = false;
    DateTime resetDate = {};

    void Describe(RecordFields& fields) {
        fields.Add("id", id).Add("level", level).Add("started", started).Add("revived", revived);
        fields.Add("reset", reset).Add("resetDate", resetDate);
    }
};

class RoomEventManager : public Component, public IManager, public IDataSaveContainer {
public:
    /// Reads the configuration itself.
    void Initialize(std::vector<Girl> girls);

    const config::GirlsConfig& Config() const { return _girlsConfig; }
    /// Null for a girl who is not configured.
    const config::GirlData* GetGirlConfig(int id) const;
    /// The index of her last step. Throws for a girl who is not configured.
    int GetMaxLevel(int id) const;

    const std::vector<Girl>& Girls() const { return _girls; }
    /// Adds her record on first use, which ends references to the others.
    Girl& GetGirl(int id);
    /// Until her lock ends. Without a network date it is the minimum: such a lock does not hold.
    TimeSpan GetTimeLeft(int id);

    void StartGirlProgress(int id) { GetGirl(id).started = true; }
    /// Does nothing at her last step.
    void IncreaseLevel(int id);
    /// Back to before the start; a used revive stays used.
    void ResetLevel(int id);
    /// Locks her until the next midnight.
    void ActivateResetTimer(int id);

    SavedObject GetInstance() const override { return SavedObject::Of(_girls); }

    Event<> OnInitialized;
    /// With her id and her new level; also after ResetLevel.
    Event<int, int> OnLevelIncreased;
    /// With her id, when her lock has ended.
    Event<int> OnGirlUpdated;

private:
    void FixedUpdate() override;

    std::vector<Girl> _girls;
    config::GirlsConfig _girlsConfig;
    ManagerReference<NetworkTimeProvider> _networkTimeProvider;
};

}
