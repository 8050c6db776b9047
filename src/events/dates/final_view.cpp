/*
 * Runs the timed tapping scene in which each tap raises a bonus and, while there are any left,
 * sends off a piece of clothing. Show puts the scene in its starting state, the first tap starts
 * the countdown, and OnCompleted is raised when it ends. The scene counts as shown after that, so
 * its owner can still read the bonus before calling Hide. Taps do nothing while _shown is false.
 * _clothesIndex lasts from one show to the next, so a piece flies once.
 */
#include "events/dates/final_view.h"

#include "core/util/list_extensions.h"
#include "events/dates/date_rewards.h"

namespace quorral::events::dates {

void FinalView::Describe(Fields& fields) {
    fields.Add("content", content).Add("clothes", clothes).Add("touchButton", touchButton);
    fields.Add("touchParticles", touchParticles).Add("touchSounds", touchSounds);
    fields.Add("curtains", curtains).Add("curtainsPauseTimer", curtainsPauseTimer);
    fields.Add("tutorialView", tutorialView).Add("uiHolder", uiHolder);
    fields.Add("timerLabel", timerLabel).Add("timeDuration", timeDuration);
    fields.Add("bonusProgressBar", bonusProgressBar).Add("bonusStep", bonusStep);
    fields.Add("minBonusValue", minBonusValue).Add("maxBonusValue", maxBonusValue);
    fields.Add("bonusHandler", bonusHandler).Add("bonusLabel", bonusLabel);
    fields.Add("bonusTextTemplate", bonusTextTemplate);
}

void FinalView::OnCreated() {
    for (const auto& piece : clothes) piece->SetActive(false);
    touchButton->OnDown.Subscribe(this, &FinalView::OnTouchDown);
    touchButton->OnUp.Subscribe(this, &FinalView::OnTouchUp);
    bonusProgressBar->ValueChangedEvent.Subscribe(this, &FinalView::ShowBonus);
    // No girl is set yet, so the clothes are left alone here.
    Hide();
}

void FinalView::Show(GirlController& girl) {
    _girl = girl;
    // Starts at the first piece that has not flown: with five pieces and an index of 2, pieces 2,
    // 3 and 4 are put on. Once all have flown the span is empty.
    for (const auto& piece : std::span(clothes).subspan(_clothesIndex)) {
        girl.SetWearing(piece->Piece(), true);
        piece->SetSprite(girl.LoosePiece(piece->Piece()));
    }
    _audioReady = _shown = true;
    SetTimerLabel(timeDuration);
    uiHolder->SetActive(true);
    bonusProgressBar->SetMinValue(minBonusValue);
    bonusProgressBar->SetMaxValue(maxBonusValue);
    bonusProgressBar->SetValue(minBonusValue);
    // Drawn directly too, so the label is right even if setting the value raised no change.
    ShowBonus();

    content->SetActive(true);
    LogInfo("[Show] active = {}", GetNode().IsActive() ? "True" : "False");
    for (const auto& curtain : curtains) curtain->Play();
    SlowDownCurtains();
    Shuffle(touchSounds);
}

void FinalView::Hide() {
    content->SetActive(false);
    LogInfo("[Hide] active = {}", GetNode().IsActive() ? "True" : "False");
    _shown = false;
    // A scene that is hidden early must not raise OnCompleted later.
    _timer.Stop();
    if (!_girl) return;
    for (const auto& piece : clothes) _girl->SetWearing(piece->Piece(), false);
}

void FinalView::OnTouchDown() {
    if (!_shown) return;
    // Later taps find the timer running and do not extend the time.
    if (!_timer.IsRunning()) _timer = StartRoutine(CountDown());
    tutorialView->SetActive(false);
    // Cancels the slow-down scheduled by the last release, which would otherwise undo the speed-up
    // below.
    _curtainsAnimationController.Stop();
    touchParticles->Play(touchButton->Position());
    FlyNextPiece();
    for (const auto& curtain : curtains) curtain->SpeedUp();
    AddBonusValue();
    PlayTouchSound();
}

void FinalView::OnTouchUp() {
    if (!_shown) return;
    _curtainsAnimationController = CallAfter(curtainsPauseTimer, [this] { SlowDownCurtains(); });
}

Routine FinalView::CountDown() {
    // A duration of 10 shows 10 down to 0, each for one second.
    for (float secondsLeft = timeDuration; secondsLeft >= 0; --secondsLeft) {
        SetTimerLabel(secondsLeft);
        co_await Seconds(1);
    }
    SlowDownCurtains();
    uiHolder->SetActive(false);
    OnCompleted.Raise();
}

void FinalView::FlyNextPiece() {
    if (_clothesIndex >= std::ssize(clothes)) return;
    ClothesFlyAnimation& piece = *clothes[_clothesIndex++];
    _girl->SetWearing(piece.Piece(), false);
    piece.SetActive(true);
    piece.Fly();
}

void FinalView::PlayTouchSound() {
    // One sound at a time: a tap during playback is silent and leaves the index where it is.
    if (!_audioReady || touchSounds.empty()) return;
    const Ref<AudioPlayer> player = _audioManager->Play(touchSounds[_currentTouchSoundIndex]);
    _currentTouchSoundIndex = (_currentTouchSoundIndex + 1) % static_cast<int>(touchSounds.size());
    // With the sound muted there is no player whose end could be waited for.
    if (!player) return;
    _audioReady = false;
    player->OnComplete.Subscribe(this, [this] { _audioReady = true; });
}

void FinalView::SlowDownCurtains() {
    for (const auto& curtain : curtains) curtain->SlowDown();
}

void FinalView::AddBonusValue() {
    // Rounded, or the error of many additions would pay 14 999 where the label promises 15 000.
    constexpr float Precision = 10'000;
    const float sum = bonusProgressBar->Value() + bonusStep;
    // From 1, a step of 0.02 scales to about 10200, which rounds and divides back to 1.02.
    bonusProgressBar->SetValue(std::round(sum * Precision) / Precision);
}

void FinalView::ShowBonus() {
    const float value = bonusProgressBar->Value();
    bonusHandler->SetActive(value > bonusProgressBar->MinValue());
    bonusLabel->SetText(FormatText(bonusTextTemplate, FormatCoefficient(value, 1)));
}

}
