/*
 * Plays clips as voices of the host's sound device and keeps their settings in step with the
 * source. Start adds a voice to _playing, and the setters here and the pause methods go through
 * ApplySettings, which sends fresh settings to each listed voice. The group volumes live in a
 * Service whose event makes every source do the same.
 */
#include "engine/audio/audio_source.h"

#include "engine/base/service.h"
#include "engine/host/host.h"

namespace quorral::inline engine {
namespace {

struct Mixer {
    // Indexed by the value of MixerGroup, so a new group needs an entry here.
    float volumes[2] = {1, 1};
    Event<> changed;
};

}

float MixerVolume(MixerGroup group) {
    return Service<Mixer>().volumes[static_cast<int>(group)];
}

void SetMixerVolume(MixerGroup group, float volume) {
    Service<Mixer>().volumes[static_cast<int>(group)] = Clamp01(volume);
    // Raised after the store, because the handlers read the new volume back through MixerVolume.
    Service<Mixer>().changed.Raise();
}

AudioSource::AudioSource() {
    Service<Mixer>().changed.Subscribe(this, &AudioSource::ApplySettings);
}

void AudioSource::Describe(Fields& fields) {
    fields.Add("clip", clip).Add("output", output).Add("loop", loop);
    fields.Add("volume", volume).Add("pitch", pitch);
    fields.Operation("Play", [this] { Play(); }).Operation("Stop", [this] { Stop(); });
}

void AudioSource::SetOutput(std::optional<MixerGroup> group) {
    output = group;
    ApplySettings();
}

void AudioSource::SetVolume(float value) {
    volume = Clamp01(value);
    ApplySettings();
}

void AudioSource::SetPitch(float value) {
    pitch = value;
    ApplySettings();
}

void AudioSource::Play() {
    // This also lifts a pause, so the new voice starts unpaused; with an empty clip the source
    // just falls silent.
    Stop();
    Start(clip, loop);
}

void AudioSource::PlayOneShot(const AudioClip& shot) {
    Start(shot, false);
}

void AudioSource::Pause() {
    _paused = true;
    ApplySettings();
}

void AudioSource::Unpause() {
    _paused = false;
    ApplySettings();
}

void AudioSource::Stop() {
    for (const Playing& playing : _playing) GetHost().sound.Stop(playing.voice);
    _playing.clear();
    _paused = false;
}

bool AudioSource::IsPlaying() const {
    return !_paused && std::any_of(_playing.begin(), _playing.end(), [](const Playing& playing) {
        return !GetHost().sound.HasEnded(playing.voice);
    });
}

void AudioSource::Start(const AudioClip& sound, bool loops) {
    if (!sound) return;
    SoundDevice& device = GetHost().sound;
    // Without this sweep the list would grow with every one-shot.
    std::erase_if(_playing, [&](const Playing& playing) { return device.HasEnded(playing.voice); });
    // The loop flag is kept per voice, so that ApplySettings never turns a one-shot into a loop.
    _playing.push_back({device.Play(sound, SettingsFor(loops)), loops});
}

VoiceSettings AudioSource::SettingsFor(bool loops) const {
    // At volume 0.5 in a group at 0.4 the voice gets 0.2.
    return {volume * (output ? MixerVolume(*output) : 1), pitch, loops, _paused};
}

void AudioSource::ApplySettings() {
    for (const Playing& playing : _playing) {
        GetHost().sound.Change(playing.voice, SettingsFor(playing.loops));
    }
}

}
