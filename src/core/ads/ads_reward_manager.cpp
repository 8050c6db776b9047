/*
 * Pays rising rewards for watched videos and remembers the rung and the time of the last payment
 * between sessions. OnCreated and OnStarted restore both. The fixed step then drops the rung to
 * the bottom once the cooldown is over and refreshes whether the offer may be shown. ApplyReward
 * pays, climbs and saves. The two subclasses differ only in their ladder data and save keys.
 */
#include "core/ads/ads_reward_manager.h"

#include "core/analytics/analytics_manager.h"
#include "core/network/reachability.h"
#include "core/save/data_saver.h"
#include "core/tutorial/tutorial_manager.h"
#include "engine/host/host.h"

namespace quorral::inline core {

AdsCoinsManager::AdsCoinsManager()
    : AdsRewardManager({.currency = CurrencyType::Money,
                        .rewards = {5000, 8000, 10000},
                        .indexKey = "AdsCoinsRewardIndex",
                        .collectionTimeKey = "FreeMoneyCollectedTime",
                        .analyticsSource = "ads_coins_manager"}) {}

AdsEnergyManager::AdsEnergyManager()
    : AdsRewardManager({.currency = CurrencyType::Energy,
                        .rewards = {1, 2, 3},
                        .indexKey = "AdsEnergyRewardIndex",
                        .collectionTimeKey = "FreeEnergyCollectedTime",
                        .analyticsSource = "ads_energy_manager"}) {}

void AdsRewardManager::OnCreated() {
    // Only the payment time is saved, and the deadline is derived from it: a video paid at 10:00
    // keeps the ladder until 10:00 the next day.
    _resetTime = _dataSaver->GetData<DateTime>(_ladder.collectionTimeKey) + CoolDownTime;
}

void AdsRewardManager::OnStarted() {
    _wallet->WalletUpdated.Subscribe(this, [this](CurrencyType currency) {
        if (currency == _ladder.currency) CheckVisibility();
    });
    _currentRewardIndex = _dataSaver->GetData(_ladder.indexKey, 0);
    // A saved index can be off the ladder, for instance 3 when there are three rungs.
    if (RequireSave()) _currentRewardIndex = 0;
}

int AdsRewardManager::GetCurrentRewardIndex() {
    if (RequireSave()) {
        _currentRewardIndex = 0;
        _dataSaver->PutData(_ladder.indexKey, 0);
    }
    return _currentRewardIndex;
}

void AdsRewardManager::CheckVisibility() {
    // Resets only the index in memory. The saved one may stay old, because after a restart the
    // saved time leads to the same reset.
    if (_resetTime <= DateTime::Now()) _currentRewardIndex = 0;
    _available = IsAvailable();
}

bool AdsRewardManager::IsAvailable() const {
    return _tutorialManager->IsCompleted(tutorial::SlotMachine) && IsInternetReachable();
}

bool AdsRewardManager::RequireSave() const {
    return _currentRewardIndex < 0 || _currentRewardIndex >= std::ssize(_ladder.rewards);
}

void AdsRewardManager::ApplyReward() {
    _analyticsManager->SendProductMovement(ProductAction::Received, _ladder.currency,
                                           _ladder.analyticsSource);
    _wallet->IncreaseCurrency(_ladder.currency, _ladder.rewards[GetCurrentRewardIndex()]);
    ++_currentRewardIndex;
    // After the coins' top rung, index 2 pays 10000, the index becomes 3, which is off the ladder,
    // and 0 is saved.
    if (RequireSave()) _currentRewardIndex = 0;
    _dataSaver->PutData(_ladder.indexKey, _currentRewardIndex);
    SaveCollectionProgress();
}

void AdsRewardManager::SaveCollectionProgress() {
    const DateTime collectedTime = DateTime::Now();
    // Each payment moves the deadline, so the climb continues while less than a day passes between
    // videos.
    _resetTime = collectedTime + CoolDownTime;
    _dataSaver->PutData(_ladder.collectionTimeKey, collectedTime);
}

}
