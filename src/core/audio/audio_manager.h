// Plays all the game's sounds and music, and keeps the player's two mute switches.
#pragma once

#include <map>

#include "core/registry/managers_holder.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/template.h"

namespace quorral::inline core {

/// The names are also the stored settings that hold the mute switches.
enum class AudioType { Sound, Music };

/// The mixers, and the clips of the components that are given none.
class AudioDefaultResources : public Component {
public:
    /// Loads the template of this name on first use.
    static const AudioDefaultResources& Instance();
    void Describe(Fields& fields) override;

    MixerGroup fxMixer = MixerGroup::Effects;
    MixerGroup backgroundMixer = MixerGroup::Music;
    AudioClip mainTheme;
    AudioClip buttonClip;
    AudioClip toggleOnClip;
    AudioClip toggleOffClip;
    AudioClip openWindowClip;
    AudioClip closeWindowClip;
};

/// One playing of a clip, on the audio source of its node.
class AudioPlayer : public Component {
public:
    /// Completes after the clip's length in game time, whatever the pitch.
    void Play(const AudioClip& clip, MixerGroup mixer);
    void PlayLoop(const AudioClip& clip, MixerGroup mixer);
    void Pause() { _audioSource->Pause(); }
    void Unpause() { _audioSource->Unpause(); }
    void SetVolume(float volume) { _audioSource->SetVolume(volume); }
    void SetPitch(float pitch) { _audioSource->SetPitch(pitch); }
    void Stop() { Complete(); }
    void Complete();

    Event<> OnComplete;

private:
    void OnCreated() override { _audioSource = GetNode().Require<AudioSource>(); }

    Ref<AudioSource> _audioSource;
};

class AudioManager : public Component, public IManager {
public:
    void Describe(Fields& fields) override { fields.Add("playerTemplate", playerTemplate); }

    /// Answers no player for an empty clip, nor for a one-shot of a muted type. A loop of a muted
    /// type waits, paused.
    Ref<AudioPlayer> Play(const AudioClip& clip, AudioType type = AudioType::Sound,
                          bool loop = false, float volume = 1, float pitch = 1);

    /// Also stores the choice.
    void Mute(AudioType type, bool muted);
    bool IsMuted(AudioType type) { return _audioMute[type]; }
    void Pause(AudioType type);
    /// Does nothing while the type is muted.
    void Unpause(AudioType type);
    void SetVolume(AudioType type, float volume);
    void RemoveAudioPlayer(AudioType type, AudioPlayer& player);
    MixerGroup GetMixer(AudioType type) const;

    Event<AudioType, bool> AudioMutedEvent;

private:
    void OnCreated() override;

    Template playerTemplate;

    std::map<AudioType, std::vector<Ref<AudioPlayer>>> _pool;
    std::map<AudioType, bool> _audioMute;
};

}
