/*
 * Renders a score into 16-bit mono samples and packs samples into a WAV file. Notes are summed
 * into one buffer of doubles, then echoes, reverb and the removal of a constant offset run over
 * the whole mix. A loop is folded to its length before its level is set, so that the overlap
 * counts towards its loudness and peak. A sound that plays once is trimmed after levelling,
 * because the threshold for silence refers to the final level.
 */
#include "bake/synthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <stdexcept>

namespace quorral::bake {
namespace {

using Signal = std::vector<double>;

constexpr double Turn = 2 * std::numbers::pi;
constexpr double ShortestRamp = 0.002;  // Anything quicker is heard as a click.
constexpr double BendTime = 0.025;
constexpr double VibratoRate = 6;
constexpr double EffectsTail = 4;
constexpr double LoudnessWindow = 0.1;
constexpr double TargetLoudness = 0.18;
constexpr double PeakLimit = 0.89;
constexpr double Inaudible = 0.002;

size_t ToSamples(double seconds) {
    return static_cast<size_t>(std::lround(seconds * SampleRate));
}

// Rounds off a wave's jump, whose overtones would otherwise fold back as a whistle.
double SmoothJump(double phase, double step) {
    // `step` is the part of a turn that one sample covers, so only the samples on either side of
    // the jump change. At phase 0 the saw's -1 becomes 0, and just before phase 1 its 1 becomes 0
    // as well, so both sides meet.
    if (phase < step) return -std::pow(1 - phase / step, 2);
    if (phase > 1 - step) return std::pow(1 + (phase - 1) / step, 2);
    return 0;
}

double Oscillate(Wave wave, double turns, double step, std::minstd_rand& random) {
    const double phase = turns - std::floor(turns);
    switch (wave) {
        case Wave::Sine: return std::sin(Turn * phase);
        case Wave::Triangle: return 1 - 4 * std::abs(phase - 0.5);
        case Wave::Saw: return 2 * phase - 1 - SmoothJump(phase, step);
        case Wave::Square:
            // The difference of two saws half a turn apart is a square with both jumps already
            // smoothed. At phase 0.25 it is 0.5 - (-0.5) = 1, and at 0.75 it is -1.
            return Oscillate(Wave::Saw, phase + 0.5, step, random) -
                   Oscillate(Wave::Saw, phase, step, random);
        case Wave::Noise: return 2.0 * random() / std::minstd_rand::max() - 1;
    }
    return 0;
}

// A one-pole filter that keeps its last output, so every signal needs an instance of its own. For
// a positive cut-off the factor stays below 1, and the output cannot overshoot its input. At 1000
// Hz the factor is about 0.125.
class LowPass {
public:
    double Filter(double input, double cutOff) {
        const double turn = Turn * cutOff / SampleRate;
        return _value += (input - _value) * turn / (1 + turn);
    }

private:
    double _value = 0;
};

// The attack rises in a straight line and the release falls as a square, reaching zero at `length`
// plus the release. `fade` moves the level from the peak to `sustain`: with a sustain of 0.5 and a
// fade of 0.37 it is 0.685.
double Envelope(const Note& note, double time, double fade) {
    const Voice& voice = note.voice;
    const double rise = std::min(1.0, time / std::max(voice.attack, ShortestRamp));
    const double fall =
        std::clamp(1 - (time - note.length) / std::max(voice.release, ShortestRamp), 0.0, 1.0);
    return rise * fall * fall * std::lerp(voice.sustain, 1.0, fade);
}

// Uses the same shortest release as Envelope, so the note's last sample is close to zero and even
// a note of no length gets some 88 samples.
size_t EndOf(const Note& note) {
    return ToSamples(note.start + note.length + std::max(note.voice.release, ShortestRamp));
}

// Adds to what `mix` already holds, which must reach at least to EndOf(note). The filters start
// from zero for each note.
void AddNote(const Note& note, Signal& mix, std::minstd_rand& random) {
    const Voice& voice = note.voice;
    const double detuned = std::exp2(voice.detune / 12);
    const size_t first = ToSamples(note.start);
    const size_t count = EndOf(note) - first;
    LowPass firstPole, secondPole, lows;
    double turns = 0;
    for (size_t i = 0; i < count; ++i) {
        const double time = static_cast<double>(i) / SampleRate;
        const double progress = static_cast<double>(i) / count;
        const double fade =
            std::exp(-std::max(0.0, time - voice.attack) / std::max(voice.decay, ShortestRamp));
        double shift = voice.sweep * progress;
        // The offset shrinks to about a third every 25 ms: a bend of -12 starts an octave low and
        // is about 4.4 semitones low after that time.
        if (voice.bend != 0) shift += voice.bend * std::exp(-time / BendTime);
        if (voice.vibrato != 0) shift += voice.vibrato * std::sin(Turn * VibratoRate * time);
        const double step = note.frequency * std::exp2(shift / 12) / SampleRate;
        // The phase is summed step by step, not computed from the time, so a changing pitch bends
        // the wave without a jump.
        turns += step;

        // The modulator runs on the note's own turns and so follows its slides. Dividing by Turn
        // changes the depth from radians to turns.
        const double modulation =
            voice.fm == 0 ? 0 : voice.fm * fade * std::sin(Turn * turns * voice.ratio) / Turn;
        double sample = Oscillate(voice.wave, turns + modulation, step, random);
        if (voice.detune != 0) {
            sample =
                (sample + Oscillate(voice.wave, turns * detuned + modulation, step, random)) / 2;
        }
        if (voice.lowpass > 0) {
            double cutOff = voice.lowpass;
            // The cut-off moves by equal ratios, as pitch is heard: from 4000 to 1000 Hz it passes
            // 2000 halfway.
            if (voice.lowpassTo > 0) cutOff *= std::pow(voice.lowpassTo / voice.lowpass, progress);
            // Two poles in a row cut twice as steeply as one.
            sample = secondPole.Filter(firstPole.Filter(sample, cutOff), cutOff);
        }
        if (voice.highpass > 0) sample -= lows.Filter(sample, voice.highpass);
        mix[first + i] += sample * voice.gain * Envelope(note, time, fade);
    }
}

// The repeats alone, each duller than the one before.
Signal Echoes(const Signal& dry, double delay, double feedback) {
    constexpr double Damping = 5000;
    // At least one sample, since each output reads an earlier one that must already be written.
    const size_t distance = std::max<size_t>(1, ToSamples(delay));
    Signal wet(dry.size());
    LowPass damper;
    for (size_t i = distance; i < dry.size(); ++i) {
        // Feeding the damped output back makes each repeat pass the filter once more. With a
        // feedback of 0.5 the repeats start from 0.5, 0.25 and 0.125 of the sound, less what the
        // damping takes.
        wet[i] = feedback * damper.Filter(dry[i - distance] + wet[i - distance], Damping);
    }
    return wet;
}

void MixIn(Signal& target, const Signal& source, double gain) {
    for (size_t i = 0; i < target.size(); ++i) target[i] += source[i] * gain;
}

void AddReverb(Signal& mix, double amount) {
    // Each delay line hears this copy; reading `mix` would feed one line's repeats into the next.
    const Signal dry = mix;
    for (double delay : {0.0293, 0.0371, 0.0419, 0.0473, 0.0557, 0.0677}) {
        // The feedback depends on the delay so that all lines die away equally fast, to about
        // 0.0025 after a second. The shortest keeps 0.84 per repeat and the longest 0.67.
        MixIn(mix, Echoes(dry, delay, std::exp(-delay * 6)), amount / 3);
    }
}

void RemoveOffset(Signal& mix) {
    LowPass offset;
    for (double& sample : mix) sample -= offset.Filter(sample, 20);
}

void WrapAround(Signal& mix, size_t length) {
    // `length` must not be zero. With a length of 100, sample 250 is added to sample 50. A mix
    // shorter than the loop is padded with silence by the resize.
    for (size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];
    mix.resize(length);
}

// Loudness is that of the loudest moment, which is how short sounds are heard.
void Normalise(Signal& mix, double level) {
    const size_t window = ToSamples(LoudnessWindow);
    double energy = 0;
    double loudest = 0;
    double peak = 0;
    for (size_t i = 0; i < mix.size(); ++i) {
        // A running sum of squares over the last 4410 samples: the newest enters and the one that
        // leaves the window is taken off.
        energy += mix[i] * mix[i] - (i < window ? 0 : mix[i - window] * mix[i - window]);
        loudest = std::max(loudest, energy);
        peak = std::max(peak, std::abs(mix[i]));
    }
    // Also catches a score without notes, and comes before the divisions by loudness and peak.
    if (peak == 0) throw std::runtime_error("is silent");
    // The smaller gain wins. At level 1, a loudness of 0.06 asks for 3, but a peak of 0.5 allows
    // only 1.78.
    const double gain =
        std::min(level * TargetLoudness / std::sqrt(loudest / window), PeakLimit / peak);
    for (double& sample : mix) sample *= gain;
}

void TrimTail(Signal& mix) {
    while (!mix.empty() && std::abs(mix.back()) < Inaudible) mix.pop_back();
    const size_t fade = std::min(mix.size(), ToSamples(0.005));
    // The last sample becomes exactly zero, and the gain rises backwards from there over 5 ms.
    for (size_t i = 0; i < fade; ++i) mix[mix.size() - 1 - i] *= static_cast<double>(i) / fade;
}

void AppendLittleEndian(std::string& bytes, size_t value, int size) {
    // A negative sample arrives sign-extended, and its low bytes are still right: -2 gives FE FF.
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

}

std::vector<int16_t> Synthesise(const Score& score) {
    size_t length = 0;
    for (const Note& note : score.notes) length = std::max(length, EndOf(note));
    Signal mix(length + ToSamples(EffectsTail));
    // The default seed makes the same score give the same samples each time, while sharing one
    // generator gives each noise note a different stretch.
    std::minstd_rand random;
    for (const Note& note : score.notes) AddNote(note, mix, random);
    if (score.echoDelay > 0) MixIn(mix, Echoes(mix, score.echoDelay, score.echoFeedback), 1);
    if (score.reverb > 0) AddReverb(mix, score.reverb);
    RemoveOffset(mix);
    if (score.loop > 0) WrapAround(mix, std::max<size_t>(1, ToSamples(score.loop)));
    Normalise(mix, score.level);
    // Trimming a loop would change its length and fade out its seam.
    if (score.loop == 0) TrimTail(mix);

    std::vector<int16_t> samples;
    for (double sample : mix) {
        // The peak limit of 0.89 keeps this within 16 bits, at most about 29163.
        samples.push_back(static_cast<int16_t>(std::lround(sample * INT16_MAX)));
    }
    return samples;
}

std::string ToWav(const std::vector<int16_t>& samples) {
    constexpr size_t SampleSize = sizeof(int16_t);
    const size_t dataSize = samples.size() * SampleSize;
    std::string wav = "RIFF";
    // The 44-byte header without its first eight bytes, which this size does not count.
    AppendLittleEndian(wav, 36 + dataSize, 4);
    wav += "WAVEfmt ";
    AppendLittleEndian(wav, 16, 4);  // The size of this chunk.
    AppendLittleEndian(wav, 1, 2);   // PCM.
    AppendLittleEndian(wav, 1, 2);   // Mono.
    AppendLittleEndian(wav, SampleRate, 4);
    AppendLittleEndian(wav, SampleRate * SampleSize, 4);
    AppendLittleEndian(wav, SampleSize, 2);
    AppendLittleEndian(wav, SampleSize * 8, 2);
    wav += "data";
    AppendLittleEndian(wav, dataSize, 4);
    for (int16_t sample : samples) AppendLittleEndian(wav, sample, SampleSize);
    return wav;
}

}
