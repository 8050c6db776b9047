// The windows that offer a reward for watching a video.
#pragma once

#include "core/ads/ads_manager.h"
#include "core/ads/ads_reward_manager.h"
#include "core/ads/video_reward_manager.h"
#include "core/analytics/analytics_manager.h"
#include "core/windows/window.h"
#include "engine/ui/button.h"
#include "ui/rewards/reward_pop_ups.h"

namespace quorral::ui {

/// However often the watch button is pressed, one finished video is rewarded once.
class RewardedAdWindow : public UIWindow {
protected:
    void WatchAd(std::string_view placement);
    virtual void OnAdWatched() = 0;

private:
    void StopListening();

    ManagerReference<AdsManager> _videoAd;
};

/// One rung of a reward ladder.
class AdsRewardProgress : public Component {
public:
    void Describe(Fields& fields) override;

    void SetRewardValue(int value);
    void SetCountValue(int value) { countLabel->SetText(FormatText(countTemplate, value)); }
    void SetCompleted(bool completed) { completionMark->SetActive(completed); }

private:
    Ref<Node> completionMark;
    Ref<Label> countLabel;
    std::string countTemplate = "x{0}";
    Ref<Label> rewardLabel;
    std::string rewardTemplate = "+{0}";
};

/// Shows a reward ladder. Arguments: [int current rung, vector<int> rewards, Action that pays].
class WatchAdsRewardWindow : public RewardedAdWindow {
public:
    static std::string NameFor(const AdsRewardManager& ladder);
    static WindowArgs ArgsFor(AdsRewardManager& ladder);

    void Describe(Fields& fields) override;
    void Open(IWindowsManager& windowsManager, const WindowArgs& args) override;

private:
    void OnWatchAdButtonClicked();
    void OnAdWatched() override;

    CurrencyType rewardType = CurrencyType::Money;
    std::vector<Ref<AdsRewardProgress>> adsRewardProgresses;
    Ref<Button> watchAdButton;

    Action _onAdWatched;
};

/// A fixed amount of energy for a video.
class WatchAdsEnergyWindow : public RewardedAdWindow {
public:
    void Describe(Fields& fields) override;
    void Open(IWindowsManager& windowsManager, const WindowArgs& args) override;

private:
    void OnAdWatched() override;

    int rewardValue = 1;
    Ref<Button> watchButton;
    Ref<SlotMachineEnergyAnimation> energyAnimation;

    ManagerReference<VideoRewardManager> _videoRewardManager;
    ManagerReference<AnalyticsManager> _analyticsManager;
};

}
