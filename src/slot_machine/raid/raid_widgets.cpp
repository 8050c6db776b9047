/*
 * Supplies the raid window's animated pieces, which the window drives by chaining the sequences
 * that they return. A pin reports a tap and later plays the dig, then the amount view shows what
 * the pick was worth. The two badges read their multipliers once, on creation, and the window uses
 * those same numbers for the payout.
 */
#include "slot_machine/raid/raid_widgets.h"

#include "core/numbers/value_formatter.h"
#include "secret_room/coaches/coaches_bonus_manager.h"
#include "slot_machine/spin/slot_machine.h"
#include "ui/rewards/flight.h"

namespace quorral::slot_machine::raid {

void Pin::Describe(Fields& fields) {
    fields.Add("button", button).Add("pinIcon", pinIcon).Add("winCupIcon", winCupIcon);
    fields.Add("loseCupIcon", loseCupIcon).Add("rewardParticles", rewardParticles);
    fields.Add("hand", hand).Add("digClip", digClip);
}

void Pin::OnCreated() {
    hand->SetActive(false);
    winCupIcon->SetScale(0);
    loseCupIcon->SetScale(0);
    button->ClickedEvent.Subscribe(this, &Pin::OnButtonClicked);
}

void Pin::OnButtonClicked() {
    // Two separate locks: _active is switched by the window between picks, while the button below
    // is disabled for good, which limits a pin to one dig.
    if (!_active) return;
    OnPinClickedEvent.Raise();
    button->SetInteractable(false);
}

Sequence Pin::ShowReward(bool rewarded) {
    // The hand and the sound start as soon as the method is called, not when the returned sequence
    // begins, so call it right when the dig should be seen.
    hand->SetActive(true);
    _audioManager->Play(digClip);
    // Each Join runs alongside the latest Append: the hand tilts as it grows, swings back while
    // the pin icon shrinks, straightens, then shrinks away. The appended steps take 0.3 + 0.3 +
    // 0.15 + 0.3 = 1.05 seconds.
    const Sequence dig = NewSequence()
                             .Append(Scale(hand, 0.9f, 0.3f))
                             .Join(Rotate(hand, 25, 0.15f))
                             .Append(Scale(hand, 1, 0.3f))
                             .Join(Scale(pinIcon, 0, 0.3f))
                             .Join(Rotate(hand, -25, 0.3f))
                             .Append(Rotate(hand, 0, 0.15f))
                             .Append(Scale(hand, 0, 0.3f));
    // The losing cup is joined to the hand's last shrink, whereas the winning one is appended
    // after it and so takes 0.3 seconds more.
    if (!rewarded) return dig.Join(Scale(loseCupIcon, 1, 0.3f));
    return dig
        .Call([this] {
            LogInfo("[ShowReward] Show reward particles");
            rewardParticles->Restart();
        })
        .Append(Scale(winCupIcon, 1, 0.3f).SetEase(Ease::OutBack));
}

void AttemptRewardView::Describe(Fields& fields) {
    fields.Add("label", label).Add("noCoinsKey", noCoinsKey);
    fields.Add("attemptRewardCanvasGroup", attemptRewardCanvasGroup);
    fields.Add("startPosition", startPosition).Add("endPosition", endPosition);
}

void AttemptRewardView::OnCreated() {
    attemptRewardCanvasGroup->SetAlpha(0);
    GetNode().SetScale(0);
    SetActive(false);
}

// Call this before Show, which picks its steps from _value while it builds the sequence.
void AttemptRewardView::SetAmount(int value) {
    _value = value;
    value == 0 ? label->SetTerm(noCoinsKey.key) : label->SetText(ToCurrencyString(value));
}

Sequence AttemptRewardView::Show() {
    const Sequence sequence = NewSequence()
                                  .Call([this] {
                                      // Reset at the start of playback, because the previous
                                      // paying pick left the view at endPosition.
                                      GetNode().SetLocalPosition(startPosition->LocalPosition());
                                      SetActive(true);
                                  })
                                  .Append(Scale(this, 1, 0.4f))
                                  .Join(Fade(attemptRewardCanvasGroup, 1, 0.4f));
    // The phrase for an empty pick is held for 0.4 seconds so that it can be read. That makes 0.4
    // + 0.4 + 0.6 = 1.4 seconds, against 1.0 for a paying one.
    if (_value == 0) sequence.Wait(0.4f);
    sequence.Append(Scale(this, 0.3f, 0.6f)).Join(Fade(attemptRewardCanvasGroup, 0, 0.6f));
    // Joined to the shrink and fade, so the 0.4 second move ends while the view is still fading
    // out.
    if (_value != 0) sequence.Join(MoveWorld(this, endPosition->WorldPosition(), 0.4f));
    return sequence.Call([this] { SetActive(false); });
}

void WinCoefficientView::Describe(Fields& fields) {
    fields.Add("coefficientLabel", coefficientLabel).Add("canvasGroup", canvasGroup);
    fields.Add("coefficientTemplate", coefficientTemplate);
}

void WinCoefficientView::OnCreated() {
    // Read once, so a later change of the bet alters neither the label nor the payout.
    _coefficient = ManagersHolder::GetManager<SlotMachine>().CurrentBet();
    coefficientLabel->SetText(FormatText(coefficientTemplate, _coefficient));
    // Hidden through alpha alone; Coefficient still answers, and a bet of 1 leaves the coins as
    // they are.
    canvasGroup->SetAlpha(_coefficient > 1 ? 1 : 0);
}

void CoachWinCoefficientView::Describe(Fields& fields) {
    fields.Add("coachAvatarTransform", coachAvatarTransform).Add("bonusTransform", bonusTransform);
    fields.Add("bonusLabel", bonusLabel).Add("bonusTextTemplate", bonusTextTemplate);
    fields.Add("bonusCanvasGroup", bonusCanvasGroup).Add("bonusEndPosition", bonusEndPosition);
    fields.Add("avatarFlyEndPosition", avatarFlyEndPosition);
    fields.Add("avatarFlyDuration", avatarFlyDuration);
    fields.Add("avatarFlySlopeCoefficient", avatarFlySlopeCoefficient);
    fields.Add("avatarStartScaleDuration", avatarStartScaleDuration);
    fields.Add("avatarStartScaleValue", avatarStartScaleValue);
    fields.Add("avatarEndScaleDuration", avatarEndScaleDuration);
    fields.Add("avatarEndScaleValue", avatarEndScaleValue);
    fields.Add("bonusStartScaleDuration", bonusStartScaleDuration);
    fields.Add("bonusStartScale", bonusStartScale);
    fields.Add("bonusStartFadeDuration", bonusStartFadeDuration);
    fields.Add("bonusStartFadeValue", bonusStartFadeValue);
    fields.Add("bonusMoveDuration", bonusMoveDuration);
    fields.Add("bonusEndScaleDuration", bonusEndScaleDuration).Add("bonusEndScale", bonusEndScale);
    fields.Add("bonusEndFadeDuration", bonusEndFadeDuration);
    fields.Add("bonusEndFadeValue", bonusEndFadeValue);
}

void CoachWinCoefficientView::OnCreated() {
    const auto& coaches = ManagersHolder::GetManager<secret_room::CoachesBonusManager>();
    if (coaches.IsBonusRunning(RaidCoachType)) {
        // Kept in a field so that the label, Show and the window's payout all use one value.
        // Without a running bonus it stays 0, which hides the badge.
        _bonus = static_cast<float>(coaches.GetCoach(RaidCoachType)->GetBonus());
    }
    bonusLabel->SetText(FormatText(bonusTextTemplate, _bonus));
    SetActive(_bonus > 0);
}

Sequence CoachWinCoefficientView::Show() {
    // The empty sequence lets a caller append the result without checking for a bonus first.
    if (_bonus <= 0) return {};
    const ui::CurvedFlight flight{.slopeCoefficient = avatarFlySlopeCoefficient};
    // Three steps: the avatar flies in while scaling, the bonus text scales and fades in, then the
    // text moves off and fades while the avatar shrinks. With the default durations they take 0.4,
    // 0.4 and 0.6 seconds.
    return NewSequence()
        .Append(flight.Fly(*this, coachAvatarTransform, avatarFlyEndPosition->WorldPosition(),
                           avatarFlyDuration))
        .Join(Scale(coachAvatarTransform, avatarStartScaleValue, avatarStartScaleDuration))
        .Append(Scale(bonusTransform, bonusStartScale, bonusStartScaleDuration))
        .Join(Fade(bonusCanvasGroup, bonusStartFadeValue, bonusStartFadeDuration))
        .Append(Move(bonusTransform, bonusEndPosition, bonusMoveDuration))
        .Join(Scale(bonusTransform, bonusEndScale, bonusEndScaleDuration))
        .Join(Fade(bonusCanvasGroup, bonusEndFadeValue, bonusEndFadeDuration))
        .Join(Scale(coachAvatarTransform, avatarEndScaleValue, avatarEndScaleDuration))
        .Call([this] { SetActive(false); });
}

}
