// The two windows that a date ends in, and their list of rewards.
#pragma once

#include "core/ads/ads_manager.h"
#include "core/windows/window.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "events/dates/date_rewards.h"
#include "ui/rewards/reward_icons.h"

namespace quorral::events::dates {

class RewardItemView : public Component {
public:
    void Describe(Fields& fields) override;

    void SetIcon(Sprite sprite) { icon->SetSprite(std::move(sprite)); }
    void SetLabel(std::string text) { amountLabel->SetText(std::move(text)); }

private:
    Ref<Image> icon;
    Ref<Label> amountLabel;
};

class RewardsView : public Component {
public:
    void Describe(Fields& fields) override;
    void Initialize(const Rewards& rewards);

private:
    Template rewardItemTemplate;
    Ref<Node> rewardsHolder;
    std::vector<ui::RewardIcon<CurrencyType>> rewardIcons;
    std::string rewardTextTemplate = "+{0}";

    std::vector<Ref<Node>> _rewardItems;
};

/// Arguments: [Rewards, Action run after they are paid, float coefficient].
class GirlsEventWinWindow : public UIWindow {
public:
    void Describe(Fields& fields) override;
    void Open(IWindowsManager& windowsManager, const WindowArgs& args) override;

private:
    /// The taps of the final scene must not run on into the button.
    static constexpr float InputDelay = 1;

    void OnCreated() override { uiCanvasGroup->SetInteractable(false); }
    void OnWindowAppeared() override;
    void Continue();

    Ref<RewardsView> rewardsView;
    Ref<Button> continueButton;
    Ref<CanvasGroup> uiCanvasGroup;
    Ref<Label> bonusLabel;
    Term bonusTextTemplate{"GirlsEvent/Bonus"};

    Action _pay;
    Action _callback;
};

/// Arguments: [bool revive used, Action that revives, Action that gives up, Rewards, int girl id].
class GirlsEventLoseWindow : public UIWindow {
public:
    void Describe(Fields& fields) override;
    void Open(IWindowsManager& windowsManager, const WindowArgs& args) override;

private:
    AdComponent& RewardedAd() const { return *_adsManager->GetComponent(AdType::Rewarded); }
    void GiveUp();
    void WatchAd();
    void OnAdWatched();
    void OnAdNotWatched();
    void StopListening();
    void SetButtonsInteractable(bool interactable);

    Ref<Button> loseButton;
    Ref<Button> adReviveButton;
    Ref<RewardsView> rewardsView;

    Action _looseCallback;
    Action _reviveCallback;
    int _girlId = 0;
    ManagerReference<AdsManager> _adsManager;
    ManagerReference<AnalyticsManager> _analyticsManager;
};

}
