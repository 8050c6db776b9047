/*
 * Shows the progress of a match and the panels for a lost or won round. Both panels share
 * ContentFade, which fades a canvas group and controls its input, and each adds a bubble that
 * grows once the fade-in is over. The fail panel keeps its running animation, so that Hide and
 * Reset can stop it, and records in AlreadyFailed that a failure has been shown and dismissed.
 */
#include "secret_room/rps/rps_match_views.h"

#include "core/util/list_extensions.h"

namespace quorral::secret_room::rps {
namespace {

constexpr float BubbleDuration = 0.3f;

}

void ContentFade::Describe(Fields& fields) {
    fields.Add("fadeDuration", fadeDuration).Add("fadeInValue", fadeInValue);
    fields.Add("fadeOutValue", fadeOutValue);
}

// Activates the content first, because HideAtOnce leaves it inactive. Input is off during the fade
// and comes back at the end in both directions, so a caller that fades out must deactivate the
// content itself.
Sequence ContentFade::Run(Behaviour& owner, Ref<CanvasGroup> content, bool in) const {
    content->SetActive(true);
    content->SetInteractable(false);
    return owner.NewSequence()
        .Append(owner.Fade(content, in ? fadeInValue : fadeOutValue, fadeDuration))
        .Call([content] { content->SetInteractable(true); });
}

void ContentFade::HideAtOnce(CanvasGroup& content) const {
    content.SetAlpha(fadeOutValue);
    content.SetActive(false);
}

void StepsProgressView::Describe(Fields& fields) {
    fields.Add("points", points).Add("progress", progress);
    fields.Add("valueChangeDuration", valueChangeDuration);
}

void StepsProgressView::SetProgress(int value, bool animated) {
    const auto target = static_cast<float>(value);
    if (animated) {
        // The slider glides to the target on its own; the method returns at once, before the value
        // is reached.
        Animate(progress, &Slider::Value, &Slider::SetValue, target, valueChangeDuration);
    } else {
        progress->SetValue(target);
    }
}

void StepsProgressView::SetCompletedStep(int index, bool completed) {
    // An index outside the list is ignored, so callers may pass the step before the first, -1,
    // without a check.
    if (index >= 0 && index < std::ssize(points)) points[index]->SetCompleted(completed);
}

void FailContentView::Describe(Fields& fields) {
    fields.Add("firstFailContent", firstFailContent).Add("totalFailContent", totalFailContent);
    fields.Add("firstFailBubble", firstFailBubble).Add("totalFailBubble", totalFailBubble);
    fields.Add("firstFailLabel", firstFailLabel).Add("totalFailLabel", totalFailLabel);
    fields.Add("failsKeys", failsKeys).Add("continueButton", continueButton);
    fields.Add("continuePriceLabel", continuePriceLabel);
    fields.Add("continuePriceTextTemplate", continuePriceTextTemplate);
    _fade.Describe(fields);
}

void FailContentView::OnCreated() {
    Reset();
    continueButton->ClickedEvent.Subscribe(this, [this] { ContinueButtonClickedEvent.Raise(); });
}

Sequence FailContentView::Show() {
    // One phrase goes to both labels, so the text is right whichever of the two panels is shown.
    const Term& phrase = RandomElement(failsKeys);
    firstFailLabel->SetTerm(phrase.key);
    totalFailLabel->SetTerm(phrase.key);
    _animation = _fade.Run(*this, Content(), true).Append(Scale(Bubble(), 1, BubbleDuration));
    return _animation;
}

Sequence FailContentView::Hide() {
    _animation.Kill();
    // Inserted at time 0, so the bubble shrinks during the fade and not after it. The content is
    // captured now, so the last step deactivates the very panel that was faded.
    _animation = _fade.Run(*this, Content(), false)
                     .Insert(0, Scale(Bubble(), 0, BubbleDuration))
                     .Call([content = Content()] { content->SetActive(false); });
    // Set at once, not when the animation ends, but after the panel and bubble for this closing
    // have been picked.
    AlreadyFailed = true;
    return _animation;
}

void FailContentView::Reset() {
    // Stopped first, or a running animation could go on changing the alpha and scales set below.
    _animation.Kill();
    AlreadyFailed = false;
    _fade.HideAtOnce(*firstFailContent);
    _fade.HideAtOnce(*totalFailContent);
    firstFailBubble->SetScale(0);
    totalFailBubble->SetScale(0);
}

void FailContentView::SetPriceLabel(const std::string& text) {
    continuePriceLabel->SetText(FormatText(continuePriceTextTemplate, text));
}

void WinContentView::Describe(Fields& fields) {
    fields.Add("winContent", winContent).Add("bubble", bubble).Add("winLabel", winLabel);
    fields.Add("winKeys", winKeys).Add("confettiParticles", confettiParticles);
    _fade.Describe(fields);
}

Sequence WinContentView::Show() {
    winLabel->SetTerm(RandomElement(winKeys).key);
    // The confetti starts only when the bubble has fully grown; Reset switches it off, so that the
    // next win can start it again.
    return _fade.Run(*this, winContent, true).Append(Scale(bubble, 1, BubbleDuration)).Call([this] {
        confettiParticles->SetActive(true);
    });
}

void WinContentView::Reset() {
    _fade.HideAtOnce(*winContent);
    bubble->SetScale(0);
    confettiParticles->SetActive(false);
}

}
