// A sound by its name under assets/sound. Holding one loads nothing: playing or measuring it does.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorral::inline engine {

/// One channel of 16-bit samples.
struct SoundSamples {
    int rate = 0;
    std::vector<std::int16_t> values;
};

class AudioClip {
public:
    AudioClip() = default;

    /// Empty when there is no such sound.
    static AudioClip Find(std::string_view name);
    /// The same, but throws when there is none.
    static AudioClip Get(std::string_view name);

    explicit operator bool() const { return !_name.empty(); }
    bool operator==(const AudioClip&) const = default;

    const std::string& Name() const { return _name; }
    /// In seconds, at pitch 1; zero for an empty clip.
    float Length() const;
    /// Reads the file on every call.
    SoundSamples ReadSamples() const;

private:
    std::string _name;
};

/// An empty text gives an empty clip.
void ParseField(AudioClip& value, std::string_view text);

}
