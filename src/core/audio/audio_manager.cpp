/*
 * Creates a player node for each sound and keeps it in a pool by type until it completes. Muting,
 * pausing and volume changes act on the whole pool of a type. A one-shot completes by a delayed
 * call, a loop only when someone completes or stops it; either way the completion event leads back
 * to the manager, which drops the player and destroys its node.
 */
#include "core/audio/audio_manager.h"

#include "engine/host/stored_settings.h"
#include "engine/scene/scenes.h"

namespace quorral::inline core {

const AudioDefaultResources& AudioDefaultResources::Instance() {
    static Ref<AudioDefaultResources> instance;
    if (!instance) {
        instance = Instantiate<AudioDefaultResources>("AudioDefaultResources", Scenes().Kept());
    }
    return *instance;
}

void AudioDefaultResources::Describe(Fields& fields) {
    fields.Add("fxMixer", fxMixer).Add("backgroundMixer", backgroundMixer);
    fields.Add("mainTheme", mainTheme).Add("buttonClip", buttonClip);
    fields.Add("toggleOnClip", toggleOnClip).Add("toggleOffClip", toggleOffClip);
    fields.Add("openWindowClip", openWindowClip).Add("closeWindowClip", closeWindowClip);
}

void AudioPlayer::Play(const AudioClip& clip, MixerGroup mixer) {
    _audioSource->SetOutput(mixer);
    _audioSource->PlayOneShot(clip);
    // The one-shot's end is timed here, which is what frees its player.
    CallAfter(clip.Length(), [this] { Complete(); });
}

void AudioPlayer::PlayLoop(const AudioClip& clip, MixerGroup mixer) {
    _audioSource->SetClip(clip);
    _audioSource->SetOutput(mixer);
    _audioSource->SetLoop(true);
    _audioSource->Play();
}

void AudioPlayer::Complete() {
    _audioSource->Pause();
    _audioSource->SetClip({});
    _audioSource->SetOutput(std::nullopt);
    _audioSource->SetVolume(1);
    // Raised last, because the manager's handler destroys this player's node.
    OnComplete.Raise();
}

void AudioManager::OnCreated() {
    for (const AudioType type : {AudioType::Sound, AudioType::Music}) {
        _audioMute[type] = GetStoredSettings().GetInt(EnumName(type)) != 0;
    }
    // Registered after the mute switches are read, so whoever finds the manager sees the stored
    // choice.
    ManagersHolder::AddManager(*this);
}

Ref<AudioPlayer> AudioManager::Play(const AudioClip& clip, AudioType type, bool loop, float volume,
                                    float pitch) {
    // Callers that keep the result must be ready for null.
    if (!clip || (IsMuted(type) && !loop)) return nullptr;

    auto& player = Instantiate<AudioPlayer>(playerTemplate, GetNode());
    player.SetVolume(volume);
    player.SetPitch(pitch);
    _pool[type].emplace_back(player);
    // Subscribed before playback starts, so no completion goes unnoticed.
    player.OnComplete.Subscribe(this, [this, type, &player] { RemoveAudioPlayer(type, player); });
    if (loop) {
        player.PlayLoop(clip, GetMixer(type));
    } else {
        player.Play(clip, GetMixer(type));
    }
    // Only loops get here muted. Starting and then pausing lets a later Unpause resume them.
    if (IsMuted(type)) player.Pause();
    return player;
}

void AudioManager::Mute(AudioType type, bool muted) {
    // Must change before Unpause is called below, which returns early while the type is still
    // muted.
    _audioMute[type] = muted;
    GetStoredSettings().SetInt(EnumName(type), muted ? 1 : 0);
    GetStoredSettings().Save();
    AudioMutedEvent.Raise(type, muted);
    if (muted) {
        Pause(type);
    } else {
        Unpause(type);
    }
}

void AudioManager::Pause(AudioType type) {
    for (const auto& player : _pool[type]) player->Pause();
}

void AudioManager::Unpause(AudioType type) {
    if (IsMuted(type)) return;
    for (const auto& player : _pool[type]) player->Unpause();
}

void AudioManager::SetVolume(AudioType type, float volume) {
    // Affects current players only; later ones take the volume given to Play.
    for (const auto& player : _pool[type]) player->SetVolume(volume);
}

void AudioManager::RemoveAudioPlayer(AudioType type, AudioPlayer& player) {
    // Leaves the pool before the node is destroyed, so later pool-wide calls do not reach a dead
    // player.
    std::erase(_pool[type], Ref(player));
    player.GetNode().Destroy();
}

MixerGroup AudioManager::GetMixer(AudioType type) const {
    const auto& defaults = AudioDefaultResources::Instance();
    return type == AudioType::Music ? defaults.backgroundMixer : defaults.fxMixer;
}

}
