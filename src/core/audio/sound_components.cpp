/*
 * Connects node events to the AudioManager: components subscribe to a button, toggle or purchase
 * when created, or start music when activated. Clips are chosen when the sound is due, and some
 * components fall back to the shared defaults when they have none of their own.
 */
#include "core/audio/sound_components.h"

#include "core/shop/iap_button.h"
#include "core/util/list_extensions.h"
#include "engine/ui/button.h"

namespace quorral::inline core {

void BackgroundMusicController::Describe(Fields& fields) {
    fields.Add("backgroundClip", backgroundClip).Add("volume", volume);
}

void BackgroundMusicController::OnActivated() {
    // Kept so that the loop can be ended; null when no clip is set.
    _backgroundPlayer = _audioManager->Play(backgroundClip, AudioType::Music, true, volume);
}

void BackgroundMusicController::OnDeactivated() {
    // Completing, rather than pausing, makes the manager remove the player, and the next
    // activation starts a new one.
    if (_backgroundPlayer) _backgroundPlayer->Complete();
}

void BackgroundPlayer::OnActivated() {
    _audioManager->Play(AudioDefaultResources::Instance().mainTheme, AudioType::Music, true);
}

void AudioButton::OnCreated() {
    GetNode().Require<Button>().ClickedEvent.Subscribe(this, [this] {
        // The defaults are consulted only when the button has no clip of its own.
        _audioManager->Play(buttonClip ? buttonClip : AudioDefaultResources::Instance().buttonClip);
    });
}

void AudioToggle::Describe(Fields& fields) {
    fields.Add("toggleOnClip", toggleOnClip).Add("toggleOffClip", toggleOffClip);
}

void AudioToggle::OnCreated() {
    GetNode().Require<Toggle>().ValueChangedEvent.Subscribe(this, &AudioToggle::OnValueChanged);
}

void AudioToggle::OnValueChanged(bool on) {
    const auto& defaults = AudioDefaultResources::Instance();
    // Switching from off to on plays the "off" clip, the state being left; the fallback follows
    // the same rule.
    const AudioClip& own = on ? toggleOffClip : toggleOnClip;
    const AudioClip& fallback = on ? defaults.toggleOffClip : defaults.toggleOnClip;
    _audioManager->Play(own ? own : fallback);
}

void RandomAudioButton::OnCreated() {
    GetNode().Require<Button>().ClickedEvent.Subscribe(this, [this] {
        // An empty list means silence here, unlike in AudioRandomPlayer.
        if (!buttonClips.empty()) _audioManager->Play(RandomElement(buttonClips));
    });
}

void AudioRandomPlayer::Describe(Fields& fields) {
    fields.Add("clips", clips).Operation("PlayAudio", [this] { PlayAudio(); });
}

void AudioRandomPlayer::PlayAudio() {
    _audioManager->Play(RandomElement(clips));
}

void IapAudioPlayer::Describe(Fields& fields) {
    fields.Add("purchaseCompletedClip", purchaseCompletedClip);
}

void IapAudioPlayer::OnCreated() {
    // Has no default clip, so without one Play returns null and nothing sounds.
    GetNode().Require<IapButton>().PurchaseCompletedEvent.Subscribe(
        this, [this] { _audioManager->Play(purchaseCompletedClip); });
}

}
