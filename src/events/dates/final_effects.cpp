/*
 * Drives the effects of the final scene: touches, particle bursts, the curtain, flying clothes and
 * the screen fade. The parts do not call one another; each is used from outside through its own
 * methods. Clothes and fader return their sequence, so that a caller can chain it, while bursts
 * and the curtain run by themselves.
 */
#include "events/dates/final_effects.h"

namespace quorral::events::dates {

void TouchHandler::OnPointerDown(const PointerEvent& event) {
    // Stored first, so that an OnDown listener reads the position of this press.
    _position = event.position;
    OnDown.Raise();
}

void ParticlesPoolController::OnBuilt() {
    for (const auto& system : particles) {
        system->SetActive(false);
        ResetParticle(*system);
    }
}

void ParticlesPoolController::ResetParticle(ParticleSystem& system) {
    system.Stop();
    system.Clear();
}

void ParticlesPoolController::Play(Vec2 position) {
    // An inactive node marks a free system; Burst switches it on and, after the start lifetime,
    // off again.
    const auto free = std::ranges::find_if(
        particles, [](const auto& system) { return !system->GetNode().IsActiveSelf(); });
    if (free == particles.end()) return;
    (*free)->GetNode().SetWorldPosition(position);
    LogInfo("play");
    // As a task, so that a burst returns to the pool also when the scene is hidden meanwhile.
    StartTask(this, Burst(*free));
}

Routine ParticlesPoolController::Burst(Ref<ParticleSystem> system) {
    system->SetActive(true);
    ResetParticle(*system);
    system->Play();
    co_await Seconds(system->StartLifetime());
    system->SetActive(false);
}

void CurtainAnimation::Describe(Fields& fields) {
    fields.Add("endScaleValue", endScaleValue).Add("scaleDuration", scaleDuration);
    fields.Add("loopsCount", loopsCount).Add("loopType", loopType);
    fields.Add("speedUpValue", speedUpValue).Add("slowDownValue", slowDownValue);
}

void CurtainAnimation::Play() {
    Stop();
    // Without this, a replay in mid-loop would begin from a half-scaled curtain. The time scale
    // set by SpeedUp or SlowDown belongs to the old sequence, so the new one starts without it.
    GetNode().SetScale(_restScale);
    _sequence = NewSequence()
                    .Append(Scale(this, endScaleValue, scaleDuration).SetEase(Ease::InOutSine))
                    .SetLoops(loopsCount, loopType);
}

void ClothesFlyAnimation::Describe(Fields& fields) {
    fields.Add("piece", piece).Add("endPosition", endPosition);
    fields.Add("flyDuration", flyDuration).Add("spin", spin);
    _flight.Describe(fields);
}

void ClothesFlyAnimation::SetSprite(Sprite sprite) {
    auto& image = GetNode().Require<Image>();
    image.SetSprite(std::move(sprite));
    // After the sprite, because the size is taken from it.
    image.SetNativeSize();
}

Sequence ClothesFlyAnimation::Fly() {
    return NewSequence()
        .Append(_flight.Fly(*this, this, endPosition->WorldPosition(), flyDuration))
        .Join(RotateBy(this, spin, flyDuration).SetEase(Ease::InQuad));
}

void Fader::Describe(Fields& fields) {
    fields.Add("fadeInValue", fadeInValue).Add("fadeOutValue", fadeOutValue);
    fields.Add("fadeDuration", fadeDuration).Add("fadeVisibility", fadeVisibility);
}

void Fader::OnCreated() {
    _fader = GetNode().Require<Image>();
    _fader->SetAlpha(fadeOutValue);
    SetActive(false);
}

Sequence Fader::Fade(Action callback) {
    SetActive(true);
    return NewSequence()
        .Append(Behaviour::Fade(_fader, fadeInValue, fadeDuration))
        .Call(std::move(callback))
        .Wait(fadeVisibility)
        .Append(Behaviour::Fade(_fader, fadeOutValue, fadeDuration))
        .Call([this] { SetActive(false); });
}

}
