// The reward ladders of the videos that are offered when coins or energy run short.
#pragma once

#include "core/wallet/wallet.h"
#include "engine/scene/component.h"

namespace quorral::inline core {

class AnalyticsManager;
class DataSaver;
class TutorialManager;

/// Each video pays the next rung. The ladder wraps after its top, and restarts a day after the
/// last video.
class AdsRewardManager : public Component, public IManager {
public:
    /// Whether the offer may be shown, as of the last fixed step.
    bool Available() const { return _available; }
    CurrencyType GetCurrencyType() const { return _ladder.currency; }
    const std::vector<int>& GetReward() const { return _ladder.rewards; }
    /// The rung that the next video pays.
    int GetCurrentRewardIndex();
    /// Pays the current rung and climbs.
    void OnVideoWatched() { ApplyReward(); }

protected:
    struct Ladder {
        CurrencyType currency;
        std::vector<int> rewards;
        std::string indexKey;
        std::string collectionTimeKey;
        std::string analyticsSource;
    };

    explicit AdsRewardManager(Ladder ladder) : _ladder(std::move(ladder)) {}

private:
    static constexpr TimeSpan CoolDownTime = TimeSpan::FromHours(24);

    void OnCreated() override;
    void OnStarted() override;
    void FixedUpdate() override { CheckVisibility(); }
    void CheckVisibility();
    bool IsAvailable() const;
    /// Whether the index is off the ladder.
    bool RequireSave() const;
    void ApplyReward();
    void SaveCollectionProgress();

    Ladder _ladder;
    int _currentRewardIndex = 0;
    DateTime _resetTime;
    bool _available = false;
    ManagerReference<DataSaver> _dataSaver;
    ManagerReference<QuorralWallet> _wallet;
    ManagerReference<TutorialManager> _tutorialManager;
    ManagerReference<AnalyticsManager> _analyticsManager;
};

class AdsCoinsManager : public AdsRewardManager {
public:
    AdsCoinsManager();
};

class AdsEnergyManager : public AdsRewardManager {
public:
    AdsEnergyManager();
};

}
