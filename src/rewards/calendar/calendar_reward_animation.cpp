/*
 * Builds the presentation as a chain of steps and applies each reward at the end of its own step.
 * ShowItem takes on a debt while the chain is being built and settles it once ApplyReward has run.
 * Coins, energy and puzzle pieces all go through Credit, whether they were shown or are left over
 * from an earlier run, so PayUnpaidRewards pays by the same rules but opens no puzzle window.
 */
#include "rewards/calendar/calendar_reward_animation.h"

#include "core/wallet/income.h"
#include "ui/rewards/payout.h"

namespace quorral::rewards::calendar {
namespace {

/// Where the pieces went, for puzzle pieces that found a puzzle.
std::optional<puzzles::PuzzleManager::Placement> Credit(RewardType rewardType, int rewardAmount) {
    switch (rewardType) {
        case RewardType::Coins:
            CreditIncome(CurrencyType::Money, rewardAmount, "calendar");
            return std::nullopt;
        case RewardType::Energy:
            CreditIncome(CurrencyType::Energy, rewardAmount, "calendar");
            return std::nullopt;
        case RewardType::Puzzle:
            return ManagersHolder::GetManager<puzzles::PuzzleManager>().PlacePieces(
                ManagersHolder::GetManager<CalendarManager>().GetWeeklyPuzzles(), rewardAmount);
    }
    // Reached only by a number that is none of the three types.
    throw std::out_of_range("rewardType");
}

}

void CalendarRewardAnimation::PayUnpaidRewards() {
    for (const OwedReward& owed : TakeUnpaid(UnpaidRewardKey)) {
        const auto type = static_cast<RewardType>(owed.kind);
        // The kind is a plain number from the save. An unknown one is skipped, because Credit
        // would throw on it and the loop would never get to the rewards behind it.
        if (type == RewardType::Coins || type == RewardType::Energy || type == RewardType::Puzzle) {
            Credit(type, owed.amount);
        }
    }
}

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

// Sets the state that the first fades and the first scaling start from. Only Show activates the
// node again; ShowItem by itself does not.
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
        // ShowItem runs now, not when its turn comes, so every reward is owed before the first is
        // seen. With coins and energy in the list, both debts exist before the background fades
        // in.
        presentation.Append(ShowItem(reward.type, reward.amount));
    }
    // The callback comes last, after the node is switched off, so it may destroy this animation.
    return presentation.Append(HideBackground())
        .Join(Fade(title, titleFadeOutValue, titleFadeDuration))
        .Call([this] { SetActive(false); })
        .Call(callback);
}

Sequence CalendarRewardAnimation::ShowItem(RewardType rewardType, int rewardAmount,
                                           Action callback) {
    return NewSequence()
        .Call([=, this] {
            // The picture changes while the icon is still at its small scale, before ShowIcon
            // enlarges it.
            rewardImage->SetSprite(ui::IconOf(rewardIcons, rewardType));
            if (rewardLabel && rewardAmount > 0) rewardLabel->SetText(std::to_string(rewardAmount));
            _audioManager->Play(itemClip);
        })
        .Append(ShowIcon())
        .Wait(interval)
        .Append(HideIcon())
        .Call(ui::OweUntilPause(*this, [=, this, debt = Owe(rewardType, rewardAmount)] {
            ApplyReward(rewardType, rewardAmount, callback);
            // Settled only after the reward is applied: if applying it threw, the debt would
            // remain.
            debt.Paid();
        }));
}

void CalendarRewardAnimation::ApplyReward(RewardType rewardType, int rewardAmount,
                                          Action callback) {
    const auto placed = Credit(rewardType, rewardAmount);
    // Coins, energy and pieces that found no puzzle have no window to wait for, so the callback
    // runs at once.
    if (!placed) return callback();
    _windowsManager->Open("PuzzleWindow",
                          {placed->puzzleId, true, placed->oldProgressIndex, callback});
}

Debt CalendarRewardAnimation::Owe(RewardType rewardType, int rewardAmount) {
    // The save keeps the number of the enum value, and PayUnpaidRewards casts it back: 0 for
    // coins, 1 for energy, 2 for a puzzle. Reordering RewardType would turn a saved debt into
    // another kind of reward.
    return {UnpaidRewardKey, static_cast<int>(rewardType), rewardAmount};
}

}
