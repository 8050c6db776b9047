// The wheel's win panel, from which ten coins fly to the counter.
#pragma once

#include "core/audio/audio_manager.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "rewards/daily_bonus/daily_bonus_manager.h"
#include "ui/rewards/flight.h"

namespace quorral::rewards::daily_bonus {

class DailyBonusRewardAnimation : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// From here on the reward is paid even if the window closes before it is collected.
    void Promise(int rewardValue);
    /// Promises the reward unless that was done. The callback runs when the panel has gone.
    void Show(int rewardValue, Action callback);
    void Collect();
    void Stop();
    Sequence Fly(NodeTarget instance, Vec2 targetPosition, float duration, Action callback);

private:
    static constexpr int FlyingCoins = 10;
    static constexpr float CoinInterval = 0.1f;
    static constexpr float StopDelay = 0.5f;

    void OnCreated() override;
    Sequence FlyCoin();

    Ref<Image> background;
    std::vector<Ref<ParticleSystem>> particles;
    Ref<CanvasGroup> tape;
    Ref<Label> rewardLabel;
    Ref<Node> rewardView;
    Ref<Button> collectButton;
    Ref<CanvasGroup> collectButtonCanvasGroup;
    /// The model of the flying coins.
    Ref<Image> coin;
    float scaleDuration = 0.3f;
    Vec2 scaleValue{1, 1};
    Vec2 unScaleValue;
    float fadeDuration = 0.3f;
    float fadeInValue = 1;
    float fadeOutValue = 0;
    Ref<Node> flyInstancesHolder;
    Ref<Node> flyEndPositon;
    float flyDuration = 0.7f;
    ui::CurvedFlight _flight;
    float backgroundFadeDuration = 0.3f;
    float backgroundFadeInValue = 0.4f;
    float backgroundFadeOutValue = 0;
    float collectButtonFadeDuration = 0.8f;
    float collectButtonFadeInValue = 1;
    float collectButtonFadeOutValue = 0;
    AudioClip coinInstanceClip;
    AudioClip coinsClip;

    ManagerReference<DailyBonusManager> _dailyBonusManager;
    ManagerReference<AudioManager> _audioManager;
    Action _payRest;
    Action _callback;
};

}
