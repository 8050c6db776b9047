/*
 * Shows an interstitial on a repeating timer, from the completion of the slot machine tutorial
 * until a purchase turns it off. Two saved flags carry this over to later sessions: enabled starts
 * the timer at creation, removed stops the setup before anything is subscribed. Each outcome of an
 * ad restarts the timer, so one countdown leads to the next. A rewarded ad that paid out restarts
 * it as well, which puts off the next interstitial.
 */
#include "core/ads/interstitial_ads_manager.h"

#include "core/ads/ads_manager.h"
#include "core/save/data_saver.h"
#include "core/shop/iap_watcher.h"
#include "core/tutorial/tutorial_manager.h"
#include "core/windows/windows_manager.h"
#include "engine/base/log.h"

namespace quorral::inline core {
namespace {

constexpr auto InterstitialEnabledKey = "InterstitialEnabled";
constexpr auto InterstitialRemovedKey = "InterstitialRemoved";

}

void InterstitialAdsManager::Describe(Fields& fields) {
    fields.Add("startShowTimer", startShowTimer).Add("defaultShowTimer", defaultShowTimer);
    fields.Operation("ShowNoAdsWindow", [this] { ShowNoAdsWindow(); });
}

void InterstitialAdsManager::OnCreated() {
    _enabled = _dataSaver->GetData(InterstitialEnabledKey, false);
    _removed = _dataSaver->GetData(InterstitialRemovedKey, false);
    LogInfo("INITALZIED");
    // Nothing below may run after a removal; without subscriptions and a timer no interstitial is
    // started from here.
    if (_removed) return;

    if (_enabled) {
        LogInfo("Enable interstitial");
        EnableInterstitial();
        _activationTimer = StartRoutine(ActivationTimer(defaultShowTimer));
    } else {
        LogInfo("Wait for tutorial completion");
        _tutorialManager->TutorialCompletedEvent.Subscribe(
            this, &InterstitialAdsManager::OnTutorialCompleted);
    }
    // Subscribed in both cases, since a purchase can come before the tutorial is completed.
    _iapWatcher->PurchaseCompletedEvent.Subscribe(this, &InterstitialAdsManager::DisableAds);
}

void InterstitialAdsManager::OnTutorialCompleted(const std::string& id) {
    // The event is raised for other tutorials too, and those leave the subscription in place.
    if (id != tutorial::SlotMachine) {
        LogInfo("NOT SLOT MACHINE TUTORIAL");
        return;
    }
    LogInfo("[OnTutorialCompleted]");
    if (_enabled) return;

    LogInfo("[OnTutorialCompleted] ENABLE");
    _enabled = true;
    EnableInterstitial();
    _dataSaver->PutData(InterstitialEnabledKey, true);
    // Only this first countdown uses startShowTimer; restarts and later sessions use
    // defaultShowTimer.
    _activationTimer = StartRoutine(ActivationTimer(startShowTimer));
    _tutorialManager->TutorialCompletedEvent.Unsubscribe(this);
}

void InterstitialAdsManager::EnableInterstitial() {
    LogInfo("[EnableInterstitial]");
    // Both this type and the rewarded one need a component in the ads manager, as GetComponent
    // gives null for a type it lacks.
    _interstitial = _adsManager->GetComponent(AdType::Interstitial);
    _interstitial->AdShownEvent.Subscribe(this, &InterstitialAdsManager::OnAdShown);
    _interstitial->AdFailedEvent.Subscribe(this, &InterstitialAdsManager::OnAdFailed);
    AdEnabledEvent.Raise();
    const Ref<AdComponent> rewarded = _adsManager->GetComponent(AdType::Rewarded);
    rewarded->AdShownEvent.Subscribe(this, &InterstitialAdsManager::OnRewardedAdShown);
}

Routine InterstitialAdsManager::ActivationTimer(float delay) {
    LogInfo("[ActivationTimer] timer started");
    co_await Seconds(delay);
    LogInfo("[ActivationTimer] SHOW inter");
    ShowInterstitial();
}

void InterstitialAdsManager::StopTimer() {
    LogInfo("[StopTimer]");
    _activationTimer.Stop();
}

void InterstitialAdsManager::RestartTimer() {
    // Stops the old countdown first, or two would run side by side and ads would come too often.
    StopTimer();
    LogInfo("[StartTimer]");
    _activationTimer = StartRoutine(ActivationTimer(defaultShowTimer));
}

void InterstitialAdsManager::ShowInterstitial() {
    LogInfo("[ShowInterstitial] ready = {}", _interstitial->GetNode().Name());
    // ShowAd does nothing without a ready ad and raises no event, so that case goes to OnAdFailed
    // to keep the timer going.
    if (_interstitial->IsReady()) {
        _interstitial->ShowAd("interstitial_timer");
    } else {
        OnAdFailed();
    }
}

void InterstitialAdsManager::OnAdShown() {
    LogInfo("[OnAdShown]");
    // An interstitial reports itself shown when it closes, so the time spent watching does not
    // count towards the next wait.
    RestartTimer();
    ShowNoAdsWindow();
}

void InterstitialAdsManager::OnAdFailed() {
    LogInfo("[OnAdFailed]");
    RestartTimer();
}

void InterstitialAdsManager::OnRewardedAdShown() {
    // DisableAds leaves the subscription to the rewarded ad in place, so this check keeps a
    // rewarded video from starting the timer again after a removal.
    if (_removed || !_enabled) {
        LogInfo("[OnRewardedAdShown] RETURN");
        return;
    }
    LogInfo("[OnRewardedAdShown] StartTimer");
    RestartTimer();
}

void InterstitialAdsManager::ShowNoAdsWindow() {
    _windowsManager->Open("NoAdsWindow");
}

void InterstitialAdsManager::DisableAds() {
    LogInfo("[DisableAds]");
    _removed = true;
    // Saved at once, so the next session's OnCreated returns early.
    _dataSaver->PutData(InterstitialRemovedKey, true);
    StopTimer();
    _tutorialManager->TutorialCompletedEvent.Unsubscribe(this);
    // Still null when the purchase comes before the tutorial has enabled the ads.
    if (_interstitial) {
        _interstitial->AdShownEvent.Unsubscribe(this);
        _interstitial->AdFailedEvent.Unsubscribe(this);
    }
    AdDisabledEvent.Raise();
}

}
