/*
 * Switches a girl's look and shows her bubble. UpdateStates picks a look by index; an animated
 * view can hide the change behind GirlUpgradeAnimation, while GirlView swaps a sprite at once.
 * Callbacks passed in let the caller go on when the change is done.
 */
#include "ui/girls/girl_views.h"

namespace quorral::ui {

void GirlUpgradeAnimation::Describe(Fields& fields) {
    fields.Add("updateParticles", updateParticles).Add("curtain", curtain);
    fields.Add("upgradeLight", upgradeLight).Add("fadeDuration", fadeDuration);
    fields.Add("fadeInValue", fadeInValue).Add("fadeOutValue", fadeOutValue);
}

void GirlUpgradeAnimation::OnCreated() {
    updateParticles->Stop();
    updateParticles->Clear();
    Fade(upgradeLight, fadeOutValue, fadeDuration);
}

Sequence GirlUpgradeAnimation::Show(Action onShow) {
    updateParticles->Clear();
    // The look changes in the middle of the particles' life: with a lifetime of 2, onShow runs 1
    // after they start and they stop 1 later.
    const float half = updateParticles->StartLifetime() / 2;
    return NewSequence()
        .Append(curtain->Appear())
        .Append(Fade(upgradeLight, fadeInValue, fadeDuration))
        .Call([this] { updateParticles->Play(); })
        .Wait(half)
        .Call(onShow)
        .Wait(half)
        .Call([this] { updateParticles->Stop(); })
        .Append(curtain->Disappear())
        .Join(Fade(upgradeLight, fadeOutValue, fadeDuration));
}

void GirlViewBase::Describe(Fields& fields) {
    fields.Add("id", id).Optional("bubble", bubble);
}

void GirlViewBase::ShowBubble(const std::string& term, Action callback, bool playAudio) {
    // Added to the end of the bubble's own sequence, so the callback follows the shrinking.
    if (bubble) bubble->Show(term, playAudio).Call(callback);
}

void AnimatedGirlView::Describe(Fields& fields) {
    GirlViewBase::Describe(fields);
    fields.Optional("skeletonGraphic", skeletonGraphic).Add("states", states);
    fields.Optional("girlUpgradeAnimation", girlUpgradeAnimation);
}

void AnimatedGirlView::UpdateStates(int index, bool immediately, Action callback) {
    // With 3 states the valid indexes are 0 to 2. An index outside them keeps the present look,
    // and the callback still runs.
    const bool hasLook = index >= 0 && index < std::ssize(states) && HasGraphics();
    if (hasLook && !immediately && girlUpgradeAnimation) {
        // PlayState runs halfway through, behind the curtain; the callback waits for the whole
        // animation.
        girlUpgradeAnimation->Show({this, [=, this] { PlayState(index); }}).Call(callback);
        return;
    }
    if (hasLook) PlayState(index);
    callback();
}

void AnimatedTwinsView::Describe(Fields& fields) {
    AnimatedGirlView::Describe(fields);
    fields.Optional("secondSkeletonGraphic", secondSkeletonGraphic);
    fields.Add("secondStates", secondStates);
}

bool AnimatedTwinsView::HasGraphics() const {
    // Both skeletons are required, since PlayState uses the second one without a check of its own.
    return AnimatedGirlView::HasGraphics() && secondSkeletonGraphic;
}

void AnimatedTwinsView::PlayState(int index) {
    AnimatedGirlView::PlayState(index);
    // The index was checked against states only, so secondStates needs at least as many entries or
    // this throws.
    secondSkeletonGraphic->SetAnimation(secondStates.at(index), true);
}

void GirlView::Describe(Fields& fields) {
    GirlViewBase::Describe(fields);
    fields.Optional("image", image).Add("states", states);
}

void GirlView::UpdateStates(int index, bool, Action callback) {
    if (index < 0 || index >= std::ssize(states) || !image) return;
    image->SetSprite(states[index]);
    callback();
}

}
