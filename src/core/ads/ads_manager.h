// Full-screen ads: one component for each kind, and the service that finds them.
#pragma once

#include "core/registry/managers_holder.h"
#include "engine/host/ad_client.h"
#include "engine/scene/component.h"

namespace quorral::inline core {

class AnalyticsManager;
class AudioManager;

enum class AdType { Banner, Interstitial, Rewarded };

/// Keeps an ad of its kind loaded, shows it on request, and holds the music meanwhile.
class AdComponent : public Component {
public:
    void Describe(Fields& fields) override;

    /// Starts the first load.
    virtual void Initialize() = 0;
    virtual bool IsReady() const = 0;
    /// Does nothing at all when no ad is ready, so ask first. The placement is only a label.
    virtual void ShowAd(std::string_view placement = {}) = 0;

    AdType GetAdType() const { return type; }
    const std::string& GetKey() const;

    Event<> AdStateUpdatedEvent;
    Event<> LoadedEvent;
    /// An interstitial was closed, or a rewarded ad earned its reward.
    Event<> AdShownEvent;
    Event<> AdFailedEvent;
    /// A rewarded ad was closed before it earned its reward.
    Event<> AdSkippedEvent;

protected:
    AdComponent(AdType type, AdKind kind) : type(type), _kind(kind) {}

    virtual void Load() = 0;
    AdEvents& ClientEvents() const;
    void LoadFromClient();
    bool IsLoaded() const;
    void ShowIfReady();
    void HandleLoaded();
    void RetryLoadLater();
    void HandleFailedToShow();
    void ResumeMusic();
    void SendImpression();

private:
    AdType type;
    std::string androidKey;
    std::string iosKey;

    AdKind _kind;
    /// Failed loads since the last good one.
    int _retryAttempt = 0;
    ManagerReference<AudioManager> _audioManager;
    ManagerReference<AnalyticsManager> _analyticsManager;
};

class InterstitialAds : public AdComponent {
public:
    InterstitialAds() : AdComponent(AdType::Interstitial, AdKind::Interstitial) {}

    void Initialize() override;
    bool IsReady() const override;
    void ShowAd(std::string_view placement = {}) override;

private:
    void Load() override;
    void OnHidden();
};

class RewardedAds : public AdComponent {
public:
    RewardedAds() : AdComponent(AdType::Rewarded, AdKind::Rewarded) {}

    void Initialize() override;
    bool IsReady() const override;
    void ShowAd(std::string_view placement = {}) override;

private:
    void Load() override;
    void OnReceivedReward();
    void OnHidden();

    bool _rewardEarned = false;
};

class AdsManager : public Component, public IManager {
public:
    void Describe(Fields& fields) override { fields.Add("adComponents", adComponents); }

    /// Null when no component serves that type.
    AdComponent* GetComponent(AdType type) const;
    bool IsAdReady(AdType type) const;

private:
    void OnCreated() override;

    std::vector<Ref<AdComponent>> adComponents;
};

}
