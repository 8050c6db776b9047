// The sound device, through OpenAL. Without a device every voice ends as it starts.
#pragma once

#include <AL/alc.h>

#include <map>
#include <string>

#include "engine/host/sound_device.h"

namespace quorral::platform {

class OpenAlSound : public SoundDevice {
public:
    OpenAlSound();
    OpenAlSound(const OpenAlSound&) = delete;
    ~OpenAlSound() override;

    Voice Play(const AudioClip& clip, const VoiceSettings& settings) override;
    void Change(Voice voice, const VoiceSettings& settings) override;
    void Stop(Voice voice) override;
    bool HasEnded(Voice voice) const override;

    /// Holds all sound, as while the window is minimised.
    void SetSuspended(bool suspended);

private:
    unsigned BufferOf(const AudioClip& clip);
    void FreeEndedVoices();

    ALCdevice* _device = nullptr;
    ALCcontext* _context = nullptr;
    std::map<std::string, unsigned> _buffers;
    std::map<Voice, unsigned> _sources;
    Voice _lastVoice = 0;
};

}
