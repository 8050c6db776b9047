/*
 * Turns a clip's name into a path, checks that the file exists and decodes it on demand. A clip
 * carries just its name, so an empty name is the empty clip. Length decodes through ReadSamples
 * once per name and then answers from a table kept as a Service.
 */
#include "engine/audio/audio_clip.h"

#include <fmt/core.h>

#include <cstring>
#include <stdexcept>
#include <unordered_map>

#include "engine/base/service.h"
#include "engine/host/host.h"

namespace quorral::inline engine {
namespace {

/// The header that the bake writes, in the byte order of every machine we run on.
struct WaveHeader {
    // The fields fall on their natural alignment without padding, 44 bytes in all, so one memcpy
    // can fill the struct.
    char riff[4];
    std::uint32_t riffSize;
    char waveAndFormat[8];
    std::uint32_t formatSize;
    std::uint16_t encoding;
    std::uint16_t channels;
    std::uint32_t rate;
    std::uint32_t bytesPerSecond;
    std::uint16_t bytesPerFrame;
    std::uint16_t bitsPerSample;
    char data[4];
    std::uint32_t dataSize;
};

struct ClipLengths {
    std::unordered_map<std::string, float> seconds;
};

std::string PathOf(std::string_view name) {
    return fmt::format("sound/{}.wav", name);
}

}

AudioClip AudioClip::Find(std::string_view name) {
    AudioClip clip;
    if (GetHost().assets.Exists(PathOf(name))) clip._name = name;
    return clip;
}

AudioClip AudioClip::Get(std::string_view name) {
    AudioClip clip = Find(name);
    if (!clip) throw std::invalid_argument(fmt::format("no sound '{}'", name));
    return clip;
}

float AudioClip::Length() const {
    if (!*this) return 0;
    auto& lengths = Service<ClipLengths>().seconds;
    if (const auto known = lengths.find(_name); known != lengths.end()) return known->second;
    const SoundSamples samples = ReadSamples();
    // Stored after a successful read, so a failing file leaves no entry; 22050 samples at a rate
    // of 44100 give 0.5.
    return lengths[_name] = static_cast<float>(samples.values.size()) / samples.rate;
}

SoundSamples AudioClip::ReadSamples() const {
    const std::string bytes = GetHost().assets.Read(PathOf(_name)).value_or("");
    WaveHeader header{};
    if (bytes.size() >= sizeof header) std::memcpy(&header, bytes.data(), sizeof header);
    // A file shorter than the header leaves it zeroed and fails the first test, before the
    // subtraction could wrap below zero. The samples must start right at byte 44.
    if (std::memcmp(header.data, "data", 4) != 0 || header.channels != 1 || header.rate == 0 ||
        header.bitsPerSample != 16 || header.dataSize > bytes.size() - sizeof header) {
        throw std::runtime_error(fmt::format("The sound '{}' is not 16-bit mono", _name));
    }
    SoundSamples samples{static_cast<int>(header.rate), {}};
    // An odd last byte is dropped: 5 bytes make 2 samples.
    samples.values.resize(header.dataSize / 2);
    std::copy_n(bytes.data() + sizeof header, samples.values.size() * 2,
                reinterpret_cast<char*>(samples.values.data()));
    return samples;
}

void ParseField(AudioClip& value, std::string_view text) {
    value = text.empty() ? AudioClip() : AudioClip::Get(text);
}

}
