// The daily free spin of the bonus wheel, and the draw of its sector.
#pragma once

#include "core/save/data_saver.h"
#include "core/wallet/wallet.h"
#include "engine/scene/component.h"

namespace quorral::rewards::daily_bonus {
namespace config {

struct DailyBonusReward {
    /// In percent.
    int probability = 0;
    /// The coins that the sector pays.
    int defaultValue = 0;

    void Describe(RecordFields& fields) {
        fields.Add("probability", probability).Add("defaultValue", defaultValue);
    }
};

struct DailyBonusData {
    static constexpr auto Key = "dailyBonus";

    /// The stored spins at which a free one is offered. A new player has as many.
    int attempts = 0;
    /// Not used: a spin always comes back after a day.
    TimeSpan reset;
    /// The wheel's sectors, in order.
    std::vector<DailyBonusReward> rewards;

    void Describe(RecordFields& fields) {
        fields.Add("attempts", attempts).Add("reset", reset).Add("rewards", rewards);
    }
};

}

class DailyBonusManager : public Component, public IManager {
public:
    static constexpr auto DailyBonusFreeSpinRotationDate = "DailyBonus_FreeSpinRotationDate";
    static constexpr auto DailyBonusFreeSpinAttemptsCount = "DailyBonus_FreeSpinAttemptsCount";

    /// Also pays a reward that the last run was killed before paying.
    void Initialize(config::DailyBonusData dailyBonusData);

    bool FreeSpinAvailable() const { return _freeSpinAvailable && GetTimeLeft() <= TimeSpan(); }
    /// By the stored spins alone, whatever the date.
    bool CheckFreeSpinAvailable() const { return _attemptsCount >= _dailyBonusData.attempts; }
    int AttemptsCount() const { return _attemptsCount; }
    /// Until the next spin comes back.
    TimeSpan GetTimeLeft() const { return _freeSpinRotationDate - DateTime::Now(); }
    /// The same, as of the last fixed step on which a spin was missing.
    TimeSpan RestoreTime() const { return _restoreTime; }

    int RewardsCount() const { return static_cast<int>(_dailyBonusData.rewards.size()); }
    /// Draws a sector.
    int GetRewardIndex() const;
    int GetRewardValue(int index) const { return _dailyBonusData.rewards.at(index).defaultValue; }
    /// Uses a stored spin, if there is one. The caller pays the reward.
    void MakeAttempt();

    /// The save holds the reward from here until the last of it has been paid.
    void PromiseReward(int coins);
    /// One of the promised coins.
    void PayCoin();
    /// Negative for a reward below the coins already paid.
    void PayRest();

    Event<> AttemptRestoredEvent;
    Event<> AttemptUsedEvent;

private:
    void FixedUpdate() override;

    config::DailyBonusData _dailyBonusData;
    int _attemptsCount = 0;
    DateTime _freeSpinRotationDate;
    bool _freeSpinAvailable = false;
    TimeSpan _restoreTime;
    ManagerReference<DataSaver> _dataSaver;
    ManagerReference<QuorralWallet> _wallet;
};

}
