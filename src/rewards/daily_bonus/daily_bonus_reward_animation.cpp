/*
 * Plays the wheel's win panel and pays the reward coin by coin. Promise registers the amount and
 * keeps the action that settles it in _payRest; Show brings the panel in and enables the button;
 * Collect sends off the coins, runs _payRest and ends in Stop, which hides the panel and runs the
 * caller's callback. Promise and Stop may both call an action that is still empty, so the code
 * relies on an empty Action being callable.
 */
#include "rewards/daily_bonus/daily_bonus_reward_animation.h"

#include "engine/scene/template.h"
#include "ui/rewards/payout.h"

namespace quorral::rewards::daily_bonus {

void DailyBonusRewardAnimation::Describe(Fields& fields) {
    fields.Add("background", background).Add("particles", particles).Add("tape", tape);
    fields.Add("rewardLabel", rewardLabel).Add("rewardView", rewardView).Add("coin", coin);
    fields.Add("collectButton", collectButton);
    fields.Add("collectButtonCanvasGroup", collectButtonCanvasGroup);
    fields.Add("scaleDuration", scaleDuration).Add("scaleValue", scaleValue);
    fields.Add("unScaleValue", unScaleValue).Add("fadeDuration", fadeDuration);
    fields.Add("fadeInValue", fadeInValue).Add("fadeOutValue", fadeOutValue);
    fields.Add("flyInstancesHolder", flyInstancesHolder).Add("flyEndPositon", flyEndPositon);
    fields.Add("flyDuration", flyDuration).Add("backgroundFadeDuration", backgroundFadeDuration);
    fields.Add("backgroundFadeInValue", backgroundFadeInValue);
    fields.Add("backgroundFadeOutValue", backgroundFadeOutValue);
    fields.Add("collectButtonFadeDuration", collectButtonFadeDuration);
    fields.Add("collectButtonFadeInValue", collectButtonFadeInValue);
    fields.Add("collectButtonFadeOutValue", collectButtonFadeOutValue);
    fields.Add("coinInstanceClip", coinInstanceClip).Add("coinsClip", coinsClip);
    _flight.Describe(fields);
}

void DailyBonusRewardAnimation::OnCreated() {
    background->SetAlpha(backgroundFadeOutValue);
    collectButtonCanvasGroup->SetAlpha(collectButtonFadeOutValue);
    collectButton->SetInteractable(false);
    collectButton->ClickedEvent.Subscribe(this, &DailyBonusRewardAnimation::Collect);
    Stop();
}

void DailyBonusRewardAnimation::Promise(int rewardValue) {
    // Settles an earlier promise that is still open before a new amount takes its place.
    _payRest();
    _dailyBonusManager->PromiseReward(rewardValue);
    _payRest = ui::Owe(*this, [this] {
        _dailyBonusManager->PayRest();
        // Clearing it marks the promise as settled, so the next Show makes a new one.
        _payRest = {};
    });
}

void DailyBonusRewardAnimation::Show(int rewardValue, Action callback) {
    // After a spin the promise already stands; making it again would settle it at once and
    // register the amount a second time.
    if (!_payRest) Promise(rewardValue);
    _callback = callback;
    SetActive(true);
    rewardLabel->SetText(std::to_string(rewardValue));
    _audioManager->Play(coinsClip);
    for (const Ref<ParticleSystem>& system : particles) {
        system->SetActive(true);
        system->Play();
    }
    // With the default durations the background takes 0.3 s, then the rest starts together. The
    // button's 0.8 s fade is the longest part, so clicks count from 1.1 s.
    NewSequence()
        .Append(Fade(background, backgroundFadeInValue, backgroundFadeDuration))
        .Append(Fade(tape, fadeInValue, fadeDuration))
        .Join(Scale(tape, scaleValue, scaleDuration))
        .Join(Scale(rewardView, scaleValue, scaleDuration))
        .Join(Fade(collectButtonCanvasGroup, collectButtonFadeInValue, collectButtonFadeDuration))
        .Call([this] { collectButton->SetInteractable(true); });
}

void DailyBonusRewardAnimation::Collect() {
    // Comes first so that a second click cannot send another set of coins.
    collectButton->SetInteractable(false);
    const Sequence collecting = NewSequence().Append(
        Fade(collectButtonCanvasGroup, collectButtonFadeOutValue, collectButtonFadeDuration));
    // Coins start at 0, 0.1 and so on up to 0.9 s, while the button is still fading. With the
    // default flight of 0.7 s the last one lands at 1.6 s; _payRest runs then, and Stop 0.5 s
    // later.
    for (int i = 0; i < FlyingCoins; ++i) collecting.Insert(i * CoinInterval, FlyCoin());
    collecting.Call(_payRest).Wait(StopDelay).Call([this] { Stop(); });
}

Sequence DailyBonusRewardAnimation::FlyCoin() {
    const Ref<Image> copy = CopyNode(*coin, *flyInstancesHolder);
    copy->GetNode().SetWorldPosition(coin->GetNode().WorldPosition());
    copy->SetColor({});
    const auto arrive = [=, this] {
        _audioManager->Play(coinInstanceClip);
        _dailyBonusManager->PayCoin();
        copy->GetNode().Destroy();
    };
    return Fly(copy, flyEndPositon->WorldPosition(), flyDuration, {this, arrive});
}

Sequence DailyBonusRewardAnimation::Fly(NodeTarget instance, Vec2 targetPosition, float duration,
                                        Action callback) {
    return _flight.Fly(*this, instance, targetPosition, duration, callback);
}

void DailyBonusRewardAnimation::Stop() {
    SetActive(false);
    for (const Ref<ParticleSystem>& system : particles) {
        system->Stop();
        system->SetActive(false);
    }
    tape->SetAlpha(fadeOutValue);
    tape->GetNode().SetScale(unScaleValue);
    rewardView->SetScale(unScaleValue);
    // The callback leaves the field before it runs, so a second Stop cannot repeat it, and a Show
    // made from inside it keeps the callback it sets.
    std::exchange(_callback, {})();
}

}
