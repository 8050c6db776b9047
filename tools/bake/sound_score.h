// A sound as its .snd source describes it; docs/assets.md has the format.
#pragma once

#include <string>
#include <vector>

namespace quorral::bake {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

// Times are seconds, intervals semitones and cut-offs hertz; zero turns an effect off.
struct Voice {
    Wave wave = Wave::Sine;
    double gain = 1;
    double attack = 0.004;
    double decay = 0.2;  // The time to fall to about a third of the way from `sustain` to the peak.
    double sustain = 0;
    double release = 0.05;
    double sweep = 0;  // The pitch slides this far over the note.
    double bend = 0;   // The pitch starts this far off and snaps to the note.
    double vibrato = 0;
    double detune = 0;  // Adds a second oscillator this far away.
    double fm = 0;      // Depth of the phase modulation, which fades with the note.
    double ratio = 1;   // The modulator's frequency over the note's.
    double lowpass = 0;
    double lowpassTo = 0;  // Where the cut-off has moved by the end of the note.
    double highpass = 0;
};

struct Note {
    Voice voice;
    double start = 0;
    double length = 0;
    double frequency = 0;
};

struct Score {
    std::vector<Note> notes;
    double loop = 0;  // The length of a loop; zero for a sound that plays once.
    double level = 1;
    double echoDelay = 0;
    double echoFeedback = 0;
    double reverb = 0;
};

// `shared` holds voices that `source` may use. Throws with the number of a bad line.
Score ParseScore(const std::string& source, const std::string& shared = {});

}
