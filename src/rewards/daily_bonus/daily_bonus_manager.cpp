/*
 * Keeps the number of stored spins, the date when one returns and any unpaid coins in the save.
 * MakeAttempt takes a spin and sets the date a day ahead, and FixedUpdate gives one back when that
 * date has passed. Paying is separate: PromiseReward writes the sum, PayCoin lowers it coin by
 * coin, and PayRest clears it.
 */
#include "rewards/daily_bonus/daily_bonus_manager.h"

#include "core/util/list_extensions.h"
#include "core/wallet/income.h"

namespace quorral::rewards::daily_bonus {
namespace {

constexpr auto UnpaidKey = "DailyBonus_UnpaidReward";

}

void DailyBonusManager::Initialize(config::DailyBonusData dailyBonusData) {
    _dailyBonusData = std::move(dailyBonusData);
    _freeSpinRotationDate = _dataSaver->GetData<DateTime>(DailyBonusFreeSpinRotationDate);
    const int attempts = _dailyBonusData.attempts;
    // The count only moves between none and the configured attempts.
    const auto reachable = [attempts](int count) { return count >= 0 && count <= attempts; };
    _attemptsCount = _dataSaver->GetData(DailyBonusFreeSpinAttemptsCount, attempts, reachable);
    _freeSpinAvailable = CheckFreeSpinAvailable();
    // Tests for any rest but zero, since it can also be negative.
    if (_dataSaver->GetData(UnpaidKey, 0) != 0) PayRest();
}

int DailyBonusManager::GetRewardIndex() const {
    const auto index = WeightedIndex(_dailyBonusData.rewards, Random().Range(0, 100),
                                     &config::DailyBonusReward::probability);
    // If the weighted draw gives no sector, all sectors are equally likely, whatever their
    // probabilities.
    return index ? *index : Random().Range(0, RewardsCount());
}

void DailyBonusManager::MakeAttempt() {
    if (_attemptsCount <= 0) {
        _freeSpinAvailable = false;
        return;
    }
    --_attemptsCount;
    _freeSpinAvailable = CheckFreeSpinAvailable();
    _freeSpinRotationDate = DateTime::Now().AddDays(1);
    _dataSaver->PutData(DailyBonusFreeSpinRotationDate, _freeSpinRotationDate);
    _dataSaver->PutData(DailyBonusFreeSpinAttemptsCount, _attemptsCount);
    AttemptUsedEvent.Raise();
}

void DailyBonusManager::PromiseReward(int coins) {
    _dataSaver->PutData(UnpaidKey, coins);
}

void DailyBonusManager::PayCoin() {
    // The debt goes down before the coin is added, so a stop in between cannot pay that coin
    // twice.
    PromiseReward(_dataSaver->GetData(UnpaidKey, 0) - 1);
    _wallet->IncreaseCurrency(CurrencyType::Money, 1);
}

void DailyBonusManager::PayRest() {
    // Read before the key is removed, as the sum is kept nowhere else.
    const int rest = _dataSaver->GetData(UnpaidKey, 0);
    _dataSaver->RemoveData(UnpaidKey);
    CreditIncome(CurrencyType::Money, rest, "wheel");
}

void DailyBonusManager::FixedUpdate() {
    if (CheckFreeSpinAvailable()) return;
    _restoreTime = GetTimeLeft();
    if (_restoreTime > TimeSpan::Zero()) return;

    // The date stays as it is, so several missing spins return one per step: with 2 attempts
    // configured and none left, two steps fill the count.
    _dataSaver->PutData(DailyBonusFreeSpinAttemptsCount, ++_attemptsCount);
    _freeSpinAvailable = true;
    AttemptRestoredEvent.Raise();
}

}
