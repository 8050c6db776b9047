/*
 * Turns an answer into points on a girl's bar, saves them, pays energy when the bar is full and
 * hands back a sequence that plays it all. The state settles before the animation runs:
 * UpdateValue builds the icons' flight from the old points, stores the new ones, then lets
 * CheckLimit move on to the next bar and pay. Initialize must come first, since the save keys are
 * made from the girl's id, and the start position must be set before UpdateValue reads it.
 */
#include "locations/dialogs/reward_progress.h"

#include "core/wallet/income.h"

namespace quorral::locations::dialogs {

void RewardProgress::Describe(Fields& fields) {
    fields.Add("DialogValueProgressTemplate", DialogValueProgressTemplate);
    fields.Add("DialogIterationProgressTemplate", DialogIterationProgressTemplate);
    fields.Add("progress", progress).Add("progressLabel", progressLabel);
    fields.Add("progressTemplate", progressTemplate).Add("rewardValueLabel", rewardValueLabel);
    fields.Add("reactionIcon", reactionIcon).Add("reactionsHolder", reactionsHolder);
    fields.Add("rewardIcon", rewardIcon).Add("valueChangeDuration", valueChangeDuration);
    fields.Add("scaleDuration", scaleDuration).Add("scaleValue", scaleValue);
    fields.Add("unScaleValue", unScaleValue);
    _flight.Describe(fields);
    fields.Add("instanceCreationInterval", instanceCreationInterval);
    fields.Add("rewardScaleDuration", rewardScaleDuration);
    fields.Add("rewardScaleValue", rewardScaleValue);
    fields.Add("rewardUnScaleDuration", rewardUnScaleDuration);
    fields.Add("rewardUnScaleValue", rewardUnScaleValue);
    fields.Add("rewardShakePositionDuration", rewardShakePositionDuration);
    fields.Add("rewardShakePositionStrength", rewardShakePositionStrength);
    fields.Add("rewardShakeRotationDuration", rewardShakeRotationDuration);
    fields.Add("rewardShakeRotationStrength", rewardShakeRotationStrength);
    fields.Add("reactionClip", reactionClip).Add("rewardClip", rewardClip);
}

void RewardProgress::Initialize(int girlId) {
    _girlId = girlId;
    UpdateProgress();
}

std::string RewardProgress::DialogValueProgressKey() const {
    // For girl 3 the default template gives DialogProgress_Girl_3_Progress, so each girl has a bar
    // of her own.
    return FormatText(DialogValueProgressTemplate, _girlId);
}

std::string RewardProgress::DialogIterationsProgressKey() const {
    return FormatText(DialogIterationProgressTemplate, _girlId);
}

Sequence RewardProgress::UpdateValue(AnswerReaction reaction) {
    const int newValue = _progressValue + _rewardManager->GetValueIncrement(reaction);
    // Built before the new points are stored, because the number of icons and the label's first
    // value come from the old _progressValue.
    const Sequence sequence = ShowValueAnimation(newValue);
    UpdateProgressValue(newValue);
    return sequence.Append(CheckLimit(newValue));
}

void RewardProgress::UpdateProgress() {
    // Nobody answers enough questions to fill this many bars, and a stored count beyond it would
    // overflow the bar's target and its energy.
    constexpr int MostIterations = 100'000;
    _step = _dataSaver->GetData(DialogIterationsProgressKey(), 1,
                                [](int step) { return step >= 1 && step <= MostIterations; });
    // The iteration has to be read first, as its target bounds the points: bar 1 accepts 0 to 14,
    // bar 2 up to 18.
    const int target = _rewardManager->GetTargetValue(_step);
    _progressValue = _dataSaver->GetData(
        DialogValueProgressKey(), 0, [=](int points) { return points >= 0 && points <= target; });
    _rewardValue = _rewardManager->GetRewardValue(_step);
    // The maximum goes in before the label is written, which reads it back from the slider.
    progress->SetMaxValue(_rewardManager->GetTargetValue(_step));
    progress->SetValue(_progressValue);
    rewardValueLabel->SetText(std::to_string(_rewardValue));
    SetProgressLabel(_progressValue);
}

void RewardProgress::UpdateProgressValue(int value) {
    _progressValue = value;
    _dataSaver->PutData(DialogValueProgressKey(), _progressValue);
    _dataSaver->PutData(DialogIterationsProgressKey(), _step);
}

void RewardProgress::SetProgressLabel(int value) {
    progressLabel->SetText(FormatText(progressTemplate, value, progress->MaxValue()));
}

Tween RewardProgress::UpdateProgressLabel(int start, int end, float duration) {
    return Count(start, end, duration, [this](int value) { SetProgressLabel(value); });
}

// The slider moves from wherever it stands and `from` steers only the label, so a caller must see
// that the two agree beforehand.
Sequence RewardProgress::FillBar(int from, int to) {
    return NewSequence()
        .Append(Animate(progress, &Slider::Value, &Slider::SetValue, to, valueChangeDuration))
        .Join(UpdateProgressLabel(from, to, valueChangeDuration));
}

Sequence RewardProgress::ShowValueAnimation(int newValue) {
    // One icon flies for each point gained. On bar 1 at 13 points, a Best answer gives a newValue
    // of 16: three icons start at 0, 0.3 and 0.6 seconds with the default interval, and the bar
    // stops at its target of 14.
    const int count = newValue - _progressValue;
    const int fill = std::min(newValue, _rewardManager->GetTargetValue(_step));
    const ui::FlightTarget target = reactionIcon->GetNode();
    const Ref<Node> marker = _flight.PlaceMarker(*reactionIcon, GetNode(), _reactionStartPosition);

    const Sequence sequence = NewSequence();
    for (int i = 0; i < count; ++i) {
        sequence.Insert(i * instanceCreationInterval,
                        ShowReactionRewardAnimation(_reactionStartPosition, target));
    }
    return sequence.CallAt(count * instanceCreationInterval, [=] { marker->Destroy(); })
        .Append(FillBar(_progressValue, fill))
        .Join(Scale(reactionIcon, scaleValue, scaleDuration))
        .Append(Scale(reactionIcon, unScaleValue, scaleDuration));
}

Sequence RewardProgress::ShowReactionRewardAnimation(Vec2 start, ui::FlightTarget target) {
    return _flight.Fly(*this, *reactionIcon, *reactionsHolder, start, target).Call([this] {
        _audioManager->Play(reactionClip);
    });
}

Sequence RewardProgress::CheckLimit(int newValue) {
    // Exactly reaching the target counts as full. From 16 points on bar 1 the remainder is 2,
    // which opens bar 2. One check is enough, because an answer adds at most 3 points and no
    // target is below 14.
    const int remainder = newValue - _rewardManager->GetTargetValue(_step);
    if (remainder < 0) return {};

    // The next bar is stored together with the payment, so that no save holds a paid, full bar.
    ++_step;
    UpdateProgressValue(remainder);
    // _rewardValue still belongs to the bar just filled, since only UpdateProgress renews it: bar
    // 1 pays 5 although _step is already 2.
    CreditIncome(CurrencyType::Energy, _rewardValue, "dialogs");
    return ShowGrant(remainder);
}

// The remainder is shown against the old maximum until the closing UpdateProgress loads the next
// bar: 2/14 then turns into 2/18.
Sequence RewardProgress::ShowGrant(int remainder) {
    return NewSequence()
        .Call([this] {
            progress->SetValue(0);
            SetProgressLabel(0);
            _audioManager->Play(rewardClip);
        })
        .Append(Scale(rewardIcon, rewardScaleValue, rewardScaleDuration))
        .Join(ShakePosition(rewardIcon, rewardShakePositionDuration,
                            {.strength = rewardShakePositionStrength}))
        .Join(ShakeRotation(rewardIcon, rewardShakeRotationDuration,
                            {.strength = rewardShakeRotationStrength}))
        .Append(Scale(rewardIcon, rewardUnScaleValue, rewardUnScaleDuration))
        .Append(FillBar(0, remainder))
        .Call([this] { UpdateProgress(); });
}

}
