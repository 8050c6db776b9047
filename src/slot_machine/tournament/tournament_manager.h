// The one-off competition of the player against simulated opponents.
#pragma once

#include "core/registry/managers_holder.h"
#include "core/save/saved_object.h"
#include "engine/base/narrow.h"
#include "engine/scene/component.h"
#include "slot_machine/tournament/tournament_config.h"

namespace quorral::inline core {
class AnalyticsManager;
class PacksManager;
class TutorialManager;
}

namespace quorral::slot_machine::tournament {

struct Player {
    static constexpr auto SavedName = "Tournament.Config.Player";

    /// 0 for the player, from 1 for the opponents.
    int id = 0;
    int points = 0;
    std::string nickname;
    std::string avatar;

    void Describe(RecordFields& fields) {
        fields.Add("id", id).Add("points", points).Add("nickname", nickname).Add("avatar", avatar);
    }
};

struct TournamentData {
    static constexpr auto SavedName = "TournamentData";

    /// Not used.
    int currentPlayerId = 0;
    /// The same record as the last of `players`, not a copy.
    std::shared_ptr<Player> currentPlayer;
    std::vector<std::shared_ptr<Player>> players;
    /// When the opponents last gained points.
    DateTime sessionEnd;
    DateTime tournamentStart;
    bool rewardCollected = false;

    void Describe(RecordFields& fields);
};

class TournamentManager : public Component, public IManager, public IDataSaveContainer {
public:
    /// The number of opponents.
    static constexpr int PlayersCount = 100;

    /// Without saved data a new tournament starts now.
    void Initialize(std::optional<TournamentData> tournamentData,
                    config::Tournament tournamentConfig);

    const config::Tournament& TournamentConfig() const { return _config; }
    /// From the end of the slot-machine tutorial until the time is over.
    bool Active() const;
    /// Negative after the end.
    TimeSpan TimeLeft() const;

    /// Highest points first. The player stands below opponents with the same points.
    std::vector<Player> Players() const;
    const Player& CurrentPlayer() const { return *_data.currentPlayer; }
    int CurrentPlayerId() const { return CurrentPlayer().id; }
    /// From 0.
    int CurrentPlayerPlace() const;

    /// Raises nothing.
    void IncreaseCurrentPlayerPoints(int value) {
        _data.currentPlayer->points = AddClamped(_data.currentPlayer->points, value);
    }
    void SetCurrentPlayerAvatar(std::string avatar);

    bool RewardCollected() const { return _data.rewardCollected; }
    /// Only records it: the caller pays.
    void CollectReward() { _data.rewardCollected = true; }

    SavedObject GetInstance() const override { return SavedObject::Of(_data); }

    /// After the opponents gained points, and after the avatar changed.
    Event<> CurrentPlayerUpdatedEvent;

private:
    void FixedUpdate() override;
    void StartNew();
    void Resume();
    void OfferPackNearTheEnd();
    void ClosePack();
    void DriftPoints();
    Player MakeOpponent(int id) const;
    std::string MakeNickname() const;
    std::vector<std::shared_ptr<Player>> Ranking() const;

    TournamentData _data;
    config::Tournament _config;
    ManagerReference<TutorialManager> _tutorialManager;
    ManagerReference<PacksManager> _packsManager;
    ManagerReference<AnalyticsManager> _analyticsManager;
};

}
