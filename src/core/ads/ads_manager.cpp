/*
 * Turns the host's ad client events into a steady cycle of load, show and reload for each kind of
 * full-screen ad. The base class holds the shared steps, and each subclass decides which client
 * event runs which of them. Showing pauses the music, so the paths that end a shown ad have to
 * resume it and ask for the next one. Interstitials count as shown when they close, rewarded ads
 * when the reward is earned. AdsManager starts the components and finds them by type.
 */
#include "core/ads/ads_manager.h"

#include "core/analytics/analytics_manager.h"
#include "core/audio/audio_manager.h"
#include "engine/base/log.h"
#include "engine/host/host.h"

namespace quorral::inline core {
namespace {

// Caps the wait between failed loads at 2^6 = 64 seconds.
constexpr int MaxRetryExponent = 6;

const char* TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

}

void AdComponent::Describe(Fields& fields) {
    fields.Add("type", type).Add("androidKey", androidKey).Add("iosKey", iosKey);
}

const std::string& AdComponent::GetKey() const {
    // Every platform other than Android gets the iOS key.
    return GetHost().settings.platform == PlatformKind::Android ? androidKey : iosKey;
}

AdEvents& AdComponent::ClientEvents() const {
    return GetHost().ads.Events(_kind);
}

void AdComponent::LoadFromClient() {
    GetHost().ads.Load(_kind);
}

bool AdComponent::IsLoaded() const {
    return GetHost().ads.IsReady(_kind);
}

void AdComponent::ShowIfReady() {
    // Must come before the pause: without an ad no closing event would follow, and the music would
    // stay silent.
    if (!IsReady()) return;
    _audioManager->Pause(AudioType::Music);
    GetHost().ads.Show(_kind);
}

void AdComponent::HandleLoaded() {
    // The next failure starts again from the shortest wait.
    _retryAttempt = 0;
    LoadedEvent.Raise();
}

void AdComponent::RetryLoadLater() {
    _retryAttempt = std::min(_retryAttempt + 1, MaxRetryExponent);
    // The wait doubles with each failure in a row: 2, 4, 8, 16, 32, then 64 seconds from the sixth
    // on. Load is virtual, so the retry goes through the subclass.
    CallAfter(static_cast<float>(1 << _retryAttempt), [this] { Load(); });
}

void AdComponent::HandleFailedToShow() {
    // An ad that failed to show does not reach the closing handler, so the replacement is
    // requested here.
    Load();
    AdFailedEvent.Raise();
    ResumeMusic();
}

void AdComponent::ResumeMusic() {
    _audioManager->Unpause(AudioType::Music);
}

void AdComponent::SendImpression() {
    using enum AnalyticsType;
    // The type is sent as the lower-case name of the kind, such as "interstitial".
    _analyticsManager->SendCustomEvent("ad_impression", {{"type", ToLower(EnumName(_kind))}},
                                       {AppsFlyer, Firebase, DevToDev, Facebook, GameAnalytics});
}

void InterstitialAds::Initialize() {
    LogInfo("[InterstitialAds.Initialize]");
    LogInfo("[InterstitialAds.InitializeInterstitialAds]");
    AdEvents& events = ClientEvents();
    events.Loaded.Subscribe(this, [this] {
        LogInfo("[InterstitialAds.OnInterstitialLoadedEvent]");
        HandleLoaded();
    });
    events.LoadFailed.Subscribe(this, [this](const std::string& error) {
        LogInfo("[InterstitialAds.OnInterstitialLoadFailedEvent] error = {}", error);
        RetryLoadLater();
        ResumeMusic();
    });
    events.Opening.Subscribe(this, [](const std::string& impression) {
        LogInfo("[InterstitialAds.OnInterstitialDisplayedEvent] adMetaData = {}", impression);
    });
    events.FailedToShow.Subscribe(this, [this](const std::string& error) {
        LogInfo("[InterstitialAds.OnInterstitialAdFailedToDisplayEvent] error = {}", error);
        HandleFailedToShow();
    });
    events.Clicked.Subscribe(this, [] { LogInfo("[InterstitialAds.OnInterstitialClickedEvent]"); });
    events.Closed.Subscribe(this, &InterstitialAds::OnHidden);
    // Comes after the subscriptions, so that the result of the first load finds its handlers in
    // place.
    Load();
}

bool InterstitialAds::IsReady() const {
    const bool ready = IsLoaded();
    LogInfo("[InterstitialAds.IsReady] interstitial ad ready = {}", TrueOrFalse(ready));
    return ready;
}

void InterstitialAds::ShowAd(std::string_view) {
    LogInfo("[InterstitialAds.ShowAd]");
    ShowIfReady();
}

void InterstitialAds::Load() {
    LogInfo("[InterstitialAds.LoadInterstitial]");
    LoadFromClient();
}

void InterstitialAds::OnHidden() {
    LogInfo("[InterstitialAds.OnInterstitialHiddenEvent]");
    ResumeMusic();
    Load();
    // Raised at closing, so listeners run when the ad is off the screen, with the music back and
    // the next load already requested.
    AdShownEvent.Raise();
    SendImpression();
}

void RewardedAds::Initialize() {
    LogInfo("[RewardedAds.Initialize]");
    LogInfo("[RewardedAds.InitializeRewardedAds]");
    AdEvents& events = ClientEvents();
    events.Loaded.Subscribe(this, [this] {
        LogInfo("[RewardedAds.OnRewardedAdLoadedEvent]");
        HandleLoaded();
    });
    events.LoadFailed.Subscribe(this, [this](const std::string& error) {
        LogInfo("[RewardedAds.OnRewardedAdLoadFailedEvent] Rewarded failed to load: {}", error);
        RetryLoadLater();
    });
    events.Opening.Subscribe(this, [](const std::string& impression) {
        LogInfo("[RewardedAds.OnRewardedAdDisplayedEvent] adMetaData = {}", impression);
    });
    events.FailedToShow.Subscribe(this, [this](const std::string& error) {
        LogInfo("[RewardedAds.OnRewardedAdFailedToDisplayEvent] error = {}", error);
        HandleFailedToShow();
    });
    events.Clicked.Subscribe(this, [] { LogInfo("[RewardedAds.OnRewardedAdClickedEvent]"); });
    events.Completed.Subscribe(this, &RewardedAds::OnReceivedReward);
    events.Closed.Subscribe(this, &RewardedAds::OnHidden);
    Load();
}

bool RewardedAds::IsReady() const {
    const bool ready = IsLoaded();
    LogInfo("[RewardedAds.IsReady] rewarded ad ready = {}", TrueOrFalse(ready));
    return ready;
}

void RewardedAds::ShowAd(std::string_view) {
    LogInfo("[RewardedAds.ShowAd]");
    ShowIfReady();
}

void RewardedAds::Load() {
    LogInfo("[RewardedAds.LoadRewardedAd]");
    LoadFromClient();
}

void RewardedAds::OnReceivedReward() {
    LogInfo("[RewardedAds.OnRewardedAdReceivedRewardEvent]");
    // Tells OnHidden that the closing of this ad is not a skip.
    _rewardEarned = true;
    // Listeners can run while the ad is still open, since this does not wait for it to close.
    AdShownEvent.Raise();
    ResumeMusic();
    SendImpression();
}

void RewardedAds::OnHidden() {
    LogInfo("[RewardedAds.OnRewardedAdHiddenEvent]");
    Load();
    ResumeMusic();
    // Reads the flag and clears it in one step. An earned ad closes without a skip event, and the
    // next one starts unearned, so closing that one early does raise it.
    if (!std::exchange(_rewardEarned, false)) AdSkippedEvent.Raise();
}

void AdsManager::OnCreated() {
    ManagersHolder::AddManager(*this);
    // The client is initialized before the components, because each of them requests a load at
    // once.
    GetHost().ads.Initialize();
    for (const auto& component : adComponents) component->Initialize();
}

AdComponent* AdsManager::GetComponent(AdType type) const {
    for (const auto& component : adComponents) {
        // The first component of a type wins; a second one of the same type would be initialized
        // but not found here.
        if (component->GetAdType() == type) return component.Get();
    }
    return nullptr;
}

bool AdsManager::IsAdReady(AdType type) const {
    const AdComponent* component = GetComponent(type);
    // A type without a component counts as not ready.
    return component && component->IsReady();
}

}
