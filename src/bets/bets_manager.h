// The daily list of matches, the bets placed on them, and their prices and rewards.
#pragma once

#include "bets/bets_config.h"
#include "core/registry/managers_holder.h"
#include "core/save/saved_object.h"
#include "engine/scene/component.h"

namespace quorral::locations {
class LocationController;
}

namespace quorral::bets {

enum class Status { Waiting, MatchStarted, Finished };

/// It moves no money: its callers take the prices and pay the rewards. A team index is 0 for the
/// first team and 1 for the second.
class BetsManager : public Component, public IManager, public IDataSaveContainer {
public:
    /// One match. Its winner is drawn when it is offered, its score when it is placed.
    struct BetData {
        /// The index of its entry in the configuration.
        int id = 0;
        BetType type = BetType::Normal;
        config::Team firstTeam;
        config::Team secondTeam;
        std::vector<config::Girl> girls;
        DateTime endDate;
        float firstTeamCoefficient = 0;
        float secondTeamCoefficient = 0;
        int firstTeamPoints = 0;
        int secondTeamPoints = 0;
        int teamWinnerIndex = 0;
        int selectedTeamIndex = 0;
        int rewardAmount = 0;
        Status status = Status::Waiting;
        /// A lost match counts as collected when it ends.
        bool collected = false;

        bool IsWon() const { return teamWinnerIndex == selectedTeamIndex; }
        void Describe(RecordFields& fields);
    };

    /// Shared, so that a screen can hold on to a match while the lists change.
    using BetList = std::vector<std::shared_ptr<BetData>>;

    struct Bets {
        static constexpr auto SavedName = "BetsManager.Bets";

        BetList availableBets;
        /// Oldest first.
        BetList selectedBets;
        /// Re-draws since the last renewal.
        int refreshCount = 0;
        DateTime refreshDate;
        /// The teams not drawn since the pools were last refilled.
        std::vector<config::Team> normalTeams;
        std::vector<config::Team> premiumTeams;

        void Describe(RecordFields& fields);
    };

    void Initialize(Bets bets, config::Bets betsConfig, config::Girls girls, config::Teams teams);

    const Bets& GetBets() const { return _bets; }
    const BetList& GetAvailableBets() const { return _bets.availableBets; }
    const BetList& GetSelectedBets() const { return _bets.selectedBets; }
    TimeSpan GetSelectedBetTimeLeft(int index) const;
    Status GetSelectedBetStatus(int index) const { return _bets.selectedBets.at(index)->status; }

    /// Until the daily renewal, as of the last fixed step.
    TimeSpan TimeLeft() const { return _timeLeft; }
    DateTime RefreshDate() const { return _bets.refreshDate; }
    /// Of the next re-draw; the first of a day is free.
    int GetRefreshPrice() const;
    /// Counts one re-draw, which raises the price of the next.
    void RefreshPrice() { ++_bets.refreshCount; }
    /// Draws every offered match anew.
    void RefreshBets();

    const std::vector<config::Girl>& GetGirls() const { return _girls.girls; }
    /// Skips unknown ids.
    std::vector<config::Girl> GetGirls(const std::vector<int>& ids) const;
    /// Whether she backs a match that is still running.
    bool CheckGirlActive(int girlId) const;

    /// `betId` is the match's id, not its position.
    int GetBetPrice(int betId, const std::vector<int>& girlsIds) const;
    /// The odds with the girls' bonus.
    float GetCoefficient(float coefficient, const std::vector<int>& girlsIds) const;
    float GetCoefficient(float coefficient, const std::vector<config::Girl>& girls) const;
    /// `betIndex` is the position in the offered list, here and in PlaceBet.
    int GetRewardAmount(int betIndex, int teamIndex, const std::vector<int>& girlsIds) const;
    int GetRewardAmount(int betIndex, int teamIndex, const std::vector<config::Girl>& girls) const;
    /// From min up to but without max.
    static int GetScore(int min, int max);

    void PlaceBet(int betIndex, int teamIndex, const std::vector<int>& girlsIds);
    void SetCollected(BetData& bet);

    SavedObject GetInstance() const override { return SavedObject::Of(_bets); }

    Event<> AvailableBetsUpdatedEvent;
    Event<> SelectedBetsUpdatedEvent;
    Event<> CollectedBetEvent;

private:
    void FixedUpdate() override;
    TimeSpan GetAvailableBetsTimeLeft() const { return _bets.refreshDate - DateTime::Now(); }
    void FinishMatches();
    void Renew();
    void DropOldMatches();
    void ResetAvailableTeams();
    void RefillShortPools();
    void SetRefreshDate();
    void UpdateBets();
    std::shared_ptr<BetData> CreateBetData(int index);

    Bets _bets;
    config::Bets _betsConfig;
    config::Girls _girls;
    config::Teams _teams;
    TimeSpan _timeLeft;
    ManagerReference<locations::LocationController> _locationController;
};

}
