// The bonus wheel's window, its badge and its menu entry.
#pragma once

#include "core/tutorial/tutorial_manager.h"
#include "core/windows/window.h"
#include "rewards/daily_bonus/daily_bonus_manager.h"
#include "rewards/daily_bonus/daily_bonus_reward_animation.h"
#include "ui/menus/badges.h"
#include "ui/widgets/panel_animation.h"

namespace quorral::rewards::daily_bonus {

class DailyBonusWindow : public UIWindow {};

/// The amount on one sector.
class DailyBonusRewardView : public Component {
public:
    void Describe(Fields& fields) override { fields.Add("label", label); }
    void SetText(std::string text) { label->SetText(std::move(text)); }

private:
    Ref<Label> label;
};

class DailyBonusView : public Behaviour {
public:
    static constexpr float CircleAngle = 360;

    /// In degrees; -1 for an index that is not a sector's.
    static float GetAngleForSector(int index, int count);

    void Describe(Fields& fields) override;

    void StartSpin();
    void UpdateWheelState();
    void UpdateRewards();
    void RestoreFreeSpinWheel();
    Sequence RotateWheel(float targetAngle);
    Sequence HidePanels(bool hidden);
    void ApplyReward(int reward, Action callback) { rewardAnimation->Show(reward, callback); }

private:
    void OnCreated() override;
    void FixedUpdate() override;
    void OnCollected();

    Ref<Node> wheelHolder;
    Ref<Node> rewardsHolder;
    /// Shown only while there is a free spin; the timer is shown otherwise.
    std::vector<Ref<Node>> freeSpinComponents;
    Template rewardViewTemplate;
    Ref<Button> freeSpinButton;
    Ref<CanvasGroup> freeSpinButtonCanvasGroup;
    Ref<Label> timer;
    Ref<Node> timerHolder;
    std::string timerTextTemplate = "{0}";
    /// Whole turns added to every spin.
    int spinsCount = 0;
    float spinDuration = 1;
    Ease curve;
    Ref<DailyBonusRewardAnimation> rewardAnimation;
    float spinButtonFadeDuration = 0.5f;
    float spinButtonFadeInValue = 1;
    float spinButtonFadeOutValue = 0;
    std::vector<Ref<ui::PanelAnimation>> panels;
    AudioClip wheelClip;

    ManagerReference<DailyBonusManager> _dailyBonusManager;
    ManagerReference<AudioManager> _audioManager;
    ManagerReference<AnalyticsManager> _analyticsManager;
    std::vector<Ref<DailyBonusRewardView>> _rewardViewList;
    bool _wheelSpinning = false;
};

/// Counts the stored spins.
class DailyNotificationWatcher : public ui::NotificationWatcher {
private:
    void OnCreated() override;
    void Recount() { ShowCount(_dailyBonusManager->AttemptsCount()); }

    ManagerReference<DailyBonusManager> _dailyBonusManager;
};

/// Hides the wheel's entry in the run in which the opening tutorials are played.
class DailyButtonActivationComponent : public Component {
private:
    void OnCreated() override { SetActive(_tutorialManager->MainTutorialCompleted()); }

    ManagerReference<TutorialManager> _tutorialManager;
};

}
