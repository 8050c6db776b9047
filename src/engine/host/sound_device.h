// Where sounds are played. Game code uses AudioSource instead.
#pragma once

namespace quorral::inline engine {

class AudioClip;

struct VoiceSettings {
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool paused = false;
};

class SoundDevice {
public:
    /// One playing of a clip. One that has ended is ignored.
    using Voice = int;

    virtual ~SoundDevice() = default;

    virtual Voice Play(const AudioClip& clip, const VoiceSettings& settings) = 0;
    virtual void Change(Voice voice, const VoiceSettings& settings) = 0;
    virtual void Stop(Voice voice) = 0;
    /// A paused voice has not ended.
    virtual bool HasEnded(Voice voice) const = 0;
};

}
