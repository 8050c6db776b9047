#include "rewards/calendar/calendar_reward_animation.h"

#include "core/wallet/income.h"
#include "ui/rewards/payout.h"

namespace quorral::rewards::calendar {

void CalendarRewardAnimation::Describe(Fields& fields) {
    fields.Add("content", content).Add("background", background).Add("title", title);
    fields.Add("rewardImage", rewardImage).Optional("rewardLabel", rewardLabel);
    fields.Add("rewardIcons", rewardIcons).Add("interval", interval).Add("itemClip", itemClip);
    fields.Add("scaleDuration", scaleDuration).Add("scaleValue", scaleValue);
    fields.Add("unScaleValue", unScaleValue).Add("fadeDuration", fadeDuration);
    fields.Add("fadeInValue", fadeInValue).Add("fadeOutValue", fadeOutValue);
    fields.Add("titleFadeDuration", titleFadeDuration).Add("titleFadeInValue", titleFadeInValue);
    fields.Add("titleFadeOutValue", titleFadeOutValue);
}

void CalendarRewardAnimation::OnCreated() {
    content->SetScale(unScaleValue);
    background->SetAlpha(fadeOutValue);
    title->SetAlpha(0);
    SetActive(false);
}

Sequence CalendarRewardAnimation::Show(const std::vector<config::Reward>& rewards,
                                       Action callback) {
    const Sequence presentation = NewSequence()
                                      .Call([this] { SetActive(true); })
                                      .Append(ShowBackground())
                                      .Join(Fade(title, titleFadeInValue, titleFadeDuration));
    for (const config::Reward& reward : rewards) {
        presentation.Append(ShowItem(reward.type, reward.amount));
    }
    return presentation.Append(HideBackground())
        .Join(Fade(title, titleFadeOutValue, titleFadeDuration))
        .Call([this] { SetActive(false); })
        .Call(callback);
}

Sequence CalendarRewardAnimation::ShowItem(RewardType rewardType, int rewardAmount,
                                           Action callback) {
    return NewSequence()
        .Call([=, this] {
            rewardImage->SetSprite(ui::IconOf(rewardIcons, rewardType));
            if (rewardLabel && rewardAmount > 0) rewardLabel->SetText(std::to_string(rewardAmount));
            _audioManager->Play(itemClip);
        })
        .Append(ShowIcon())
        .Wait(interval)
        .Append(HideIcon())
        .Call(ui::OweUntilPause(*this,
                                [=, this] { ApplyReward(rewardType, rewardAmount, callback); }));
}

void CalendarRewardAnimation::ApplyReward(RewardType rewardType, int rewardAmount,
                                          Action callback) {
    switch (rewardType) {
        case RewardType::Coins:
            CreditIncome(CurrencyType::Money, rewardAmount, "calendar");
            return callback();
        case RewardType::Energy:
            CreditIncome(CurrencyType::Energy, rewardAmount, "calendar");
            return callback();
        case RewardType::Puzzle:
            const auto placed =
                _puzzleManager->PlacePieces(_calendarManager->GetWeeklyPuzzles(), rewardAmount);
            if (!placed) return callback();
            return _windowsManager->Open(
                "PuzzleWindow", {placed->puzzleId, true, placed->oldProgressIndex, callback});
    }
    throw std::out_of_range("rewardType");
}

}
