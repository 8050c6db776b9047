/*
 * Plays the arrival and departure of windows as fades, scalings and moves. The animators that
 * start hidden put themselves in that state in OnCreated, and Appear and Disappear then build
 * tweens towards the shown or hidden values. The callback tells the caller that the step is done;
 * where it stands in the sequence decides whether the caller waits for the whole motion, for part
 * of it or not at all.
 */
#include "ui/windows/window_animators.h"

namespace quorral::ui {

void Fading::Describe(Fields& fields) {
    fields.Add("fadeDuration", fadeDuration);
    fields.Add("fadeOutValue", fadeOutValue).Add("fadeInValue", fadeInValue);
    fields.Add("fadeOutEase", fadeOutEase).Add("fadeInEase", fadeInEase);
}

// The tween is started through the owner, since Fading is plain data and no component.
Tween Fading::In(Behaviour& owner, Ref<Fadeable> target) const {
    return owner.Fade(target, fadeInValue, fadeDuration).SetEase(fadeInEase);
}

Tween Fading::Out(Behaviour& owner, Ref<Fadeable> target) const {
    return owner.Fade(target, fadeOutValue, fadeDuration).SetEase(fadeOutEase);
}

void AppearingSequenceWindowAnimation::Describe(Fields& fields) {
    WindowAnimator::Describe(fields);
    // Adds the fade's fields straight to this animator's own, so their names must not clash with
    // those added below.
    _fading.Describe(fields);
    fields.Add("appearingItems", appearingItems).Add("disappearingItems", disappearingItems);
    fields.Add("scaleDuration", scaleDuration).Add("scaleValue", scaleValue);
    fields.Add("unScaleValue", unScaleValue).Add("interval", interval);
}

// Both lists start hidden, and only appearingItems are brought in by Appear. An item that is to
// arrive and leave therefore belongs in both.
void AppearingSequenceWindowAnimation::OnCreated() {
    Reset(appearingItems);
    Reset(disappearingItems);
}

void AppearingSequenceWindowAnimation::Reset(const Items& items) const {
    for (const Ref<CanvasGroup>& item : items) {
        item->SetAlpha(_fading.fadeOutValue);
        item->GetNode().SetScale(unScaleValue);
    }
}

void AppearingSequenceWindowAnimation::Appear(Action callback) {
    PlayWindowOpenSound();
    Animate(appearingItems, _fading.fadeInValue, scaleValue).OnComplete(callback);
}

void AppearingSequenceWindowAnimation::Disappear(Action callback) {
    PlayWindowCloseSound();
    Animate(disappearingItems, _fading.fadeOutValue, unScaleValue).OnComplete(callback);
}

Sequence AppearingSequenceWindowAnimation::Animate(const Items& items, float fadeEnd,
                                                   float scaleEnd) {
    const Sequence sequence = NewSequence();
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Each item starts one interval after the one before, without waiting for it to finish.
        // With the defaults, three items start at 0, 0.1 and 0.2 s, and the last is done at 0.6 s.
        sequence.Insert(interval * i, Fade(items[i], fadeEnd, _fading.fadeDuration))
            .Insert(interval * i, Scale(items[i], scaleEnd, scaleDuration));
    }
    return sequence;
}

void FadeInFadeOutWindowAnimation::Describe(Fields& fields) {
    WindowAnimator::Describe(fields);
    _fading.Describe(fields);
    fields.Add("background", background).Add("content", content);
    fields.Operation<bool>("SetContentVisible", [this](bool value) { SetContentVisible(value); });
}

void FadeInFadeOutWindowAnimation::OnCreated() {
    background->SetAlpha(_fading.fadeOutValue);
    SetContentVisible(false);
}

void FadeInFadeOutWindowAnimation::Appear(Action callback) {
    // Sound and callback follow the whole switch: with the default 0.4 s per fade they come after
    // 0.8 s.
    SwitchContent(true).Call([this] { PlayWindowOpenSound(); }).Call(callback);
}

void FadeInFadeOutWindowAnimation::Disappear(Action callback) {
    SwitchContent(false).Call([this] { PlayWindowCloseSound(); }).Call(callback);
}

Sequence FadeInFadeOutWindowAnimation::SwitchContent(bool visible) {
    // The curtain is deactivated at the end of each switch, so it has to be activated again before
    // the next.
    background->SetActive(true);
    return NewSequence()
        .Append(_fading.In(*this, background))
        .Call([=, this] { SetContentVisible(visible); })
        .Append(_fading.Out(*this, background))
        .Call([this] { background->SetActive(false); });
}

void FadeWindowAnimation::Describe(Fields& fields) {
    WindowAnimator::Describe(fields);
    _fading.Describe(fields);
    fields.Add("content", content);
}

void FadeWindowAnimation::Appear(Action callback) {
    PlayWindowOpenSound();
    _fading.In(*this, content).OnComplete(callback);
}

void FadeWindowAnimation::Disappear(Action callback) {
    PlayWindowCloseSound();
    _fading.Out(*this, content).OnComplete(callback);
}

void MoveWindowAnimation::Describe(Fields& fields) {
    WindowAnimator::Describe(fields);
    fields.Add("target", target).Add("moveDuration", moveDuration).Add("moveEase", moveEase);
    fields.Add("moveStartPosition", moveStartPosition).Add("moveEndPosition", moveEndPosition);
    fields.Add("moveDefaultPosition", moveDefaultPosition);
}

void MoveWindowAnimation::Appear(Action callback) {
    PlayWindowOpenSound();
    // Runs before the slide, so the caller does not wait for it; the start position is set
    // afterwards and overrides any that the callback gave the target.
    callback();
    target->SetPosition(moveStartPosition);
    Move(target, moveDefaultPosition, moveDuration).SetEase(moveEase);
}

void MoveWindowAnimation::Disappear(Action callback) {
    PlayWindowCloseSound();
    // Leaving, unlike arriving, holds the callback back until the slide is over.
    Move(target, moveEndPosition, moveDuration).SetEase(moveEase).OnComplete(callback);
}

void RoomCompletedWindowAnimation::Describe(Fields& fields) {
    WindowAnimator::Describe(fields);
    fields.Add("nextButton", nextButton).Add("headline", headline);
    fields.Add("scaleDuration", scaleDuration).Add("scaleValue", scaleValue);
    fields.Add("unScaleValue", unScaleValue).Add("moveDuration", moveDuration);
    fields.Add("startHeadlinePosition", startHeadlinePosition);
    fields.Add("endHeadlinePosition", endHeadlinePosition);
}

void RoomCompletedWindowAnimation::OnCreated() {
    // Cannot be pressed until it has been scaled up, 0.8 s into Appear by default: 0.5 s for the
    // headline and 0.3 s for the button.
    nextButton->SetInteractable(false);
    nextButton->GetNode().SetScale(unScaleValue);
    headline->SetPosition(startHeadlinePosition);
}

void RoomCompletedWindowAnimation::Appear(Action callback) {
    NewSequence()
        .Append(Move(headline, endHeadlinePosition, moveDuration))
        .Append(Scale(nextButton, scaleValue, scaleDuration))
        .Call([this] { nextButton->SetInteractable(true); })
        .Call(callback);
}

void ScaleWindowAnimation::Describe(Fields& fields) {
    WindowAnimator::Describe(fields);
    _fading.Describe(fields);
    fields.Add("scaleDuration", scaleDuration).Add("background", background);
    fields.Add("scaleValue", scaleValue).Add("unscaleValue", unscaleValue);
    fields.Add("scaleEase", scaleEase).Add("unscaleEase", unscaleEase);
}

void ScaleWindowAnimation::OnCreated() {
    GetNode().SetScale(unscaleValue);
    background->SetAlpha(_fading.fadeOutValue);
}

void ScaleWindowAnimation::Appear(Action callback) {
    PlayWindowOpenSound();
    // The fade joins the scaling instead of following it; the callback comes after both.
    NewSequence()
        .Append(Scale(this, scaleValue, scaleDuration).SetEase(scaleEase))
        .Join(_fading.In(*this, background))
        .Call(callback);
}

void ScaleWindowAnimation::Disappear(Action callback) {
    PlayWindowCloseSound();
    NewSequence()
        .Append(Scale(this, unscaleValue, scaleDuration).SetEase(unscaleEase))
        .Join(_fading.Out(*this, background))
        .Call(callback);
}

void TrainingWindowAnimation::Describe(Fields& fields) {
    WindowAnimator::Describe(fields);
    _fading.Describe(fields);
    fields.Add("background", background);
}

void TrainingWindowAnimation::Disappear(Action callback) {
    // The callback runs between the two fades, so what it changes is hidden by the background, and
    // the sequence goes on for another fadeDuration after it.
    NewSequence()
        .Append(_fading.In(*this, background))
        .Call([this] { PlayWindowCloseSound(); })
        .Call(callback)
        .Append(_fading.Out(*this, background));
}

}
