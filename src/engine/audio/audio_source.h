// The component that plays clips, and the mixer groups that its sound goes through.
#pragma once

#include <optional>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/host/sound_device.h"
#include "engine/scene/component.h"

namespace quorral::inline engine {

enum class MixerGroup { Effects, Music };

float MixerVolume(MixerGroup group);
/// Scales every source of the group, also those that are playing.
void SetMixerVolume(MixerGroup group, float volume);

/// Falls silent when its node becomes inactive.
class AudioSource : public Component {
public:
    AudioSource();
    void Describe(Fields& fields) override;

    const AudioClip& Clip() const { return clip; }
    void SetClip(AudioClip value) { clip = std::move(value); }
    std::optional<MixerGroup> Output() const { return output; }
    /// Without a group the sound goes out as it is.
    void SetOutput(std::optional<MixerGroup> group);
    float Volume() const { return volume; }
    void SetVolume(float value);
    float Pitch() const { return pitch; }
    void SetPitch(float value);
    bool Loops() const { return loop; }
    /// Counts from the next `Play`.
    void SetLoop(bool value) { loop = value; }

    /// Plays its own clip from the start, in place of whatever it was playing.
    void Play();
    /// Plays a clip once, on top of whatever it is playing. An empty clip plays nothing.
    void PlayOneShot(const AudioClip& shot);
    void Pause();
    void Unpause();
    void Stop();
    /// False while paused.
    bool IsPlaying() const;

protected:
    void OnDeactivated() override { Stop(); }
    void OnDestroyed() override { Stop(); }

private:
    struct Playing {
        SoundDevice::Voice voice;
        bool loops;
    };

    void Start(const AudioClip& sound, bool loops);
    VoiceSettings SettingsFor(bool loops) const;
    void ApplySettings();

    AudioClip clip;
    std::optional<MixerGroup> output;
    float volume = 1;
    float pitch = 1;
    bool loop = false;

    std::vector<Playing> _playing;
    bool _paused = false;
};

}
