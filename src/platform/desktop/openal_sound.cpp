/*
 * Plays clips through OpenAL, handing out a rising voice number for each start and mapping it to
 * an OpenAL source while that source lives. Play drops ended voices, finds or fills the clip's
 * buffer, then lets Change apply the settings and start the source. A voice missing from the
 * source map counts as ended, which is how a missing device or a failed start appears to callers.
 */
#include "platform/desktop/openal_sound.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>

#include "engine/audio/audio_clip.h"
#include "engine/base/log.h"
#include "engine/base/narrow.h"
#include "platform/files/quiet_console.h"

namespace quorral::platform {
namespace {

// Keeps the pitch above zero: a setting of 0 or less reaches OpenAL as 0.01.
constexpr float LowestPitch = 0.01f;

ALCdevice* OpenDeviceQuietly() {
    const QuietConsole whileProbing;
    return alcOpenDevice(nullptr);
}

// A failed query leaves the state as it was set here, so the source counts as stopped.
ALint StateOf(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

}

OpenAlSound::OpenAlSound() : _device(OpenDeviceQuietly()) {
    if (_device) _context = alcCreateContext(_device, nullptr);
    if (_context) {
        alcMakeContextCurrent(_context);
    } else {
        LogWarning("[Sound] There is no sound device; playing silently");
    }
}

OpenAlSound::~OpenAlSound() {
    // Sources go before buffers, because OpenAL refuses to delete a buffer that a source still
    // uses. Without a context both maps are empty.
    for (const auto& [voice, source] : _sources) alDeleteSources(1, &source);
    for (const auto& [name, buffer] : _buffers) alDeleteBuffers(1, &buffer);
    // A context must not be current when it is destroyed, and the device closes only after its
    // context is gone.
    alcMakeContextCurrent(nullptr);
    if (_context) alcDestroyContext(_context);
    if (_device) alcCloseDevice(_device);
}

SoundDevice::Voice OpenAlSound::Play(const AudioClip& clip, const VoiceSettings& settings) {
    const Voice voice = ++_lastVoice;
    if (!_context) return voice;
    FreeEndedVoices();
    const ALuint buffer = BufferOf(clip);
    ALuint source = 0;
    alGenSources(1, &source);
    if (source == 0) return voice;
    alSourcei(source, AL_BUFFER, buffer);
    _sources[voice] = source;
    // The new source is in its initial state, not stopped, so HasEnded lets this first Change
    // through. If it starts paused, a later Change plays it.
    Change(voice, settings);
    return voice;
}

void OpenAlSound::Change(Voice voice, const VoiceSettings& settings) {
    if (HasEnded(voice)) return;
    const ALuint source = _sources.at(voice);
    alSourcef(source, AL_GAIN, settings.volume);
    alSourcef(source, AL_PITCH, std::max(settings.pitch, LowestPitch));
    alSourcei(source, AL_LOOPING, settings.loop);
    // Playing a source that plays already would start it over.
    const bool playing = StateOf(source) == AL_PLAYING;
    if (playing && settings.paused) alSourcePause(source);
    if (!playing && !settings.paused) alSourcePlay(source);
}

void OpenAlSound::Stop(Voice voice) {
    // An unknown or ended voice that was already freed gives an empty node, and nothing happens.
    if (const auto entry = _sources.extract(voice)) alDeleteSources(1, &entry.mapped());
}

bool OpenAlSound::HasEnded(Voice voice) const {
    const auto entry = _sources.find(voice);
    return entry == _sources.end() || StateOf(entry->second) == AL_STOPPED;
}

void OpenAlSound::SetSuspended(bool suspended) {
    if (!_context) return;
    suspended ? alcDevicePauseSOFT(_device) : alcDeviceResumeSOFT(_device);
}

unsigned OpenAlSound::BufferOf(const AudioClip& clip) {
    if (const auto known = _buffers.find(clip.Name()); known != _buffers.end())
        return known->second;
    const SoundSamples samples = clip.ReadSamples();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    // OpenAL copies the samples, so they may go when this returns. The size is in bytes: 1000
    // samples make 2000.
    alBufferData(buffer, AL_FORMAT_MONO16, samples.values.data(),
                 Narrow(samples.values.size() * sizeof(std::int16_t)), samples.rate);
    return _buffers[clip.Name()] = buffer;
}

void OpenAlSound::FreeEndedVoices() {
    for (auto entry = _sources.begin(); entry != _sources.end();) {
        // Steps on before Stop erases the entry, which would invalidate an iterator still pointing
        // at it.
        const Voice voice = (entry++)->first;
        if (HasEnded(voice)) Stop(voice);
    }
}

}
