/*
 * Runs the bonus wheel, from laying out its sectors to handing over the reward. StartSpin takes
 * the reward from the manager before anything moves, so the rotation only displays a result
 * already fixed. When the wheel stops, the reward panel takes over, and its callback, OnCollected,
 * brings the spin button and the side panels back. _wheelSpinning links these steps: it holds back
 * refreshes during the turn and tells HidePanels which way to slide.
 */
#include "rewards/daily_bonus/daily_bonus_view.h"

#include "core/analytics/analytics_manager.h"
#include "core/numbers/value_formatter.h"
#include "ui/widgets/panel_group.h"
#include "ui/widgets/texts.h"

namespace quorral::rewards::daily_bonus {

float DailyBonusView::GetAngleForSector(int index, int count) {
    // For 8 sectors, index 3 gives 360 / 8 * 3 = 135. A count of zero fails this test too, so
    // nothing is divided by it.
    if (index >= 0 && index < count) return CircleAngle / count * index;
    LogError("[GetAngleForSector] index = {} is OUT OF RANGE in count = {}", index, count);
    return -1;
}

void DailyBonusView::Describe(Fields& fields) {
    fields.Add("wheelHolder", wheelHolder).Add("rewardsHolder", rewardsHolder);
    fields.Add("freeSpinComponents", freeSpinComponents);
    fields.Add("rewardViewTemplate", rewardViewTemplate).Add("freeSpinButton", freeSpinButton);
    fields.Add("freeSpinButtonCanvasGroup", freeSpinButtonCanvasGroup);
    fields.Add("timer", timer)
        .Add("timerHolder", timerHolder)
        .Add("timerTextTemplate", timerTextTemplate);
    fields.Add("spinsCount", spinsCount).Add("spinDuration", spinDuration).Add("curve", curve);
    fields.Add("rewardAnimation", rewardAnimation).Add("panels", panels);
    fields.Add("spinButtonFadeDuration", spinButtonFadeDuration);
    fields.Add("spinButtonFadeInValue", spinButtonFadeInValue);
    fields.Add("spinButtonFadeOutValue", spinButtonFadeOutValue).Add("wheelClip", wheelClip);
}

void DailyBonusView::OnCreated() {
    const int count = _dailyBonusManager->RewardsCount();
    for (int index = 0; index < count; ++index) {
        auto& view = Instantiate<DailyBonusRewardView>(rewardViewTemplate, *rewardsHolder);
        view.GetNode().SetRotation(GetAngleForSector(index, count));
        _rewardViewList.emplace_back(view);
    }
    // The sector views must exist by now, since this also writes their amounts.
    UpdateWheelState();
    // Fills in the countdown at once instead of waiting for the first fixed step.
    FixedUpdate();
    freeSpinButton->ClickedEvent.Subscribe(this, &DailyBonusView::StartSpin);
    _dailyBonusManager->AttemptRestoredEvent.Subscribe(this, &DailyBonusView::RestoreFreeSpinWheel);
}

void DailyBonusView::FixedUpdate() {
    if (_dailyBonusManager->FreeSpinAvailable()) return;
    timer->SetText(
        FormatText(timerTextTemplate, ui::CountdownText(_dailyBonusManager->RestoreTime())));
}

void DailyBonusView::UpdateWheelState() {
    const bool available = _dailyBonusManager->FreeSpinAvailable();
    for (const Ref<Node>& node : freeSpinComponents) node->SetActive(available);
    timerHolder->SetActive(!available);
    UpdateRewards();
}

void DailyBonusView::UpdateRewards() {
    for (int index = 0; index < std::ssize(_rewardViewList); ++index) {
        _rewardViewList[index]->SetText(
            ValueFormatter::Format(_dailyBonusManager->GetRewardValue(index)));
    }
}

void DailyBonusView::RestoreFreeSpinWheel() {
    // A spin restored while the wheel turns is not lost: OnCollected refreshes the state
    // afterwards.
    if (!_wheelSpinning) UpdateWheelState();
}

void DailyBonusView::StartSpin() {
    if (!_dailyBonusManager->FreeSpinAvailable() || _rewardViewList.empty()) return;
    const int index = _dailyBonusManager->GetRewardIndex();
    const int rewardValue = _dailyBonusManager->GetRewardValue(index);
    const float angle = GetAngleForSector(index, _dailyBonusManager->RewardsCount());

    freeSpinButton->SetInteractable(false);
    Fade(freeSpinButtonCanvasGroup, spinButtonFadeOutValue, spinButtonFadeDuration);
    _dailyBonusManager->MakeAttempt();
    // Promised before the wheel turns, so that closing the window in mid-spin does not cost the
    // reward.
    rewardAnimation->Promise(rewardValue);
    // Must be set before RotateWheel, which reads it to slide the panels away.
    _wheelSpinning = true;
    _audioManager->Play(wheelClip);

    // Turning back by the sector's own angle brings it to zero. For a sector at 135 degrees and 5
    // whole turns the target is -(135 + 1800) = -1935, and 135 - 1935 = -1800 is exactly 5 turns.
    RotateWheel(-(angle + spinsCount * CircleAngle)).OnComplete([=, this] {
        // Cleared before the reward panel opens, because OnCollected passes it on to bring the
        // panels back.
        _wheelSpinning = false;
        freeSpinButton->SetInteractable(true);
        _analyticsManager->SendCustomEvent("wheel_rewarded", {{"freeSpin", true}});
        ApplyReward(rewardValue, {this, &DailyBonusView::OnCollected});
    });
}

void DailyBonusView::OnCollected() {
    UpdateWheelState();
    HidePanels(_wheelSpinning);
    Fade(freeSpinButtonCanvasGroup, spinButtonFadeInValue, spinButtonFadeDuration);
}

Sequence DailyBonusView::RotateWheel(float targetAngle) {
    // Drops the whole turns of the last spin without a visible jump: -1935 becomes -135. A next
    // target of -1845 is then 1710 degrees away; from -1935 it would be only 90, and in the
    // opposite direction.
    wheelHolder->SetRotation(std::fmod(wheelHolder->Rotation(), CircleAngle));
    return NewSequence()
        .Append(Rotate(wheelHolder, targetAngle, spinDuration).SetEase(curve))
        .Join(HidePanels(_wheelSpinning));
}

Sequence DailyBonusView::HidePanels(bool hidden) {
    return ui::SlidePanels(*this, panels, !hidden);
}

void DailyNotificationWatcher::OnCreated() {
    // The events report only changes, so the first count is taken here.
    Recount();
    _dailyBonusManager->AttemptUsedEvent.Subscribe(this, &DailyNotificationWatcher::Recount);
    _dailyBonusManager->AttemptRestoredEvent.Subscribe(this, &DailyNotificationWatcher::Recount);
}

}
