// Presents the rewards of a collected day one after another, and applies each as it leaves.
#pragma once

#include "core/audio/audio_manager.h"
#include "core/save/owed_reward.h"
#include "core/windows/windows_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "rewards/calendar/calendar_manager.h"
#include "rewards/puzzles/puzzle_manager.h"
#include "ui/rewards/reward_icons.h"

namespace quorral::rewards::calendar {

class CalendarRewardAnimation : public Behaviour {
public:
    /// The save holds each reward of a collected day under this key from the collection until the
    /// reward is applied.
    static constexpr auto UnpaidRewardKey = "Calendar_UnpaidReward";

    /// Applies, without showing them, the rewards that a killed game had collected and not yet
    /// applied.
    static void PayUnpaidRewards();

    void Describe(Fields& fields) override;

    /// The whole presentation, which a caller may nest. From this call on the rewards are applied
    /// even if it never gets to them.
    Sequence Show(const std::vector<config::Reward>& rewards, Action callback = {});
    Sequence ShowItem(RewardType rewardType, int rewardAmount, Action callback = {});
    /// For puzzle pieces the callback waits until the puzzle's window closes.
    void ApplyReward(RewardType rewardType, int rewardAmount, Action callback = {});

    Tween ShowBackground() { return Fade(background, fadeInValue, fadeDuration); }
    Tween HideBackground() { return Fade(background, fadeOutValue, fadeDuration); }
    Tween ShowIcon() { return Scale(content, scaleValue, scaleDuration); }
    Tween HideIcon() { return Scale(content, unScaleValue, scaleDuration); }

private:
    void OnCreated() override;
    static Debt Owe(RewardType rewardType, int rewardAmount);

    Ref<Node> content;
    Ref<Image> background;
    Ref<Image> rewardImage;
    Ref<Label> rewardLabel;
    Ref<CanvasGroup> title;
    std::vector<ui::RewardIcon<RewardType>> rewardIcons;
    float interval = 0.5f;
    float scaleDuration = 0.5f;
    float scaleValue = 1;
    float unScaleValue = 0;
    float fadeDuration = 0.5f;
    float fadeInValue = 1;
    float fadeOutValue = 0;
    float titleFadeDuration = 0.5f;
    float titleFadeInValue = 1;
    float titleFadeOutValue = 0;
    AudioClip itemClip;

    ManagerReference<WindowsManager> _windowsManager;
    ManagerReference<AudioManager> _audioManager;
};

}
