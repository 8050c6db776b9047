/*
 * Parses the text of a sound into notes, each with its start, length, frequency and a full copy of
 * its voice. The parser keeps its tempo and voices from line to line and from text to text, so
 * they count only for the lines below them. Beats turn into seconds while a line is read. Errors
 * travel up as exceptions and get their line number in Read.
 */
#include "bake/sound_score.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

namespace quorral::bake {
namespace {

const std::map<std::string, Wave> Waves{{"sine", Wave::Sine},
                                        {"triangle", Wave::Triangle},
                                        {"square", Wave::Square},
                                        {"saw", Wave::Saw},
                                        {"noise", Wave::Noise}};

// Pointers to members, so ReadPattern can set a field by its name.
const std::map<std::string, double Voice::*> VoiceSettings{
    {"gain", &Voice::gain},           {"attack", &Voice::attack},
    {"decay", &Voice::decay},         {"sustain", &Voice::sustain},
    {"release", &Voice::release},     {"sweep", &Voice::sweep},
    {"bend", &Voice::bend},           {"vibrato", &Voice::vibrato},
    {"detune", &Voice::detune},       {"fm", &Voice::fm},
    {"ratio", &Voice::ratio},         {"lowpass", &Voice::lowpass},
    {"lowpassTo", &Voice::lowpassTo}, {"highpass", &Voice::highpass}};

// There are no sharps or flats, which keeps every sound of the game in one key.
const std::map<char, int> SemitonesAboveC{{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5},
                                          {'G', 7}, {'A', 9}, {'B', 11}};

// A `play` line: times are in beats.
struct Pattern {
    Voice voice;
    double at = 0;
    double step = 0.1;
    double repeat = 1;
};

const std::map<std::string, double Pattern::*> PatternSettings{
    {"at", &Pattern::at}, {"step", &Pattern::step}, {"repeat", &Pattern::repeat}};

template <class Map>
const auto& Find(const Map& map, const typename Map::key_type& name, const std::string& what) {
    const auto found = map.find(name);
    if (found == map.end()) throw std::runtime_error("unknown " + what + " '" + name + "'");
    return found->second;
}

// The whole word has to be a number: `3x` and an empty word fail. from_chars does not depend on
// the locale, but it accepts `inf` and `nan`, which the last test rejects.
double ToNumber(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) {
        throw std::runtime_error("'" + text + "' is not a number");
    }
    return value;
}

// Empty at the end of the line, which ToNumber rejects and ReadLine takes for a blank line.
std::string NextWord(std::istream& words) {
    std::string word;
    words >> word;
    return word;
}

double NextPositive(std::istream& words) {
    const double value = ToNumber(NextWord(words));
    if (value <= 0) throw std::runtime_error("the number must be above zero");
    return value;
}

// Counts semitones from A4 = 440 Hz, nine above C4. C5 gives 440 * 2^(1 - 9/12), about 523.3 Hz.
// Two characters leave one digit for the octave, and `x` stands for C4.
double ToFrequency(const std::string& note) {
    if (note == "x") return ToFrequency("C4");
    if (note.size() != 2) throw std::runtime_error("'" + note + "' is not a note");
    const double octave = ToNumber(note.substr(1));
    return 440 * std::exp2(octave - 4 + (Find(SemitonesAboveC, note[0], "note") - 9) / 12.0);
}

class ScoreParser {
public:
    ScoreParser() {
        // Each wave is a voice from the start, which gives other voices something to build on.
        for (const auto& [name, wave] : Waves) _voices[name].wave = wave;
    }

    void Read(const std::string& text, const std::string& lineLabel) {
        std::istringstream lines(text);
        int number = 0;
        for (std::string line; std::getline(lines, line);) {
            ++number;
            try {
                std::istringstream words(line.substr(0, line.find('#')));
                ReadLine(words);
            } catch (const std::runtime_error& error) {
                throw std::runtime_error(lineLabel + std::to_string(number) + ": " + error.what());
            }
        }
    }

    Score Finish() {
        if (_score.notes.empty()) throw std::runtime_error("plays no note");
        // Moves the score out, so call it once, at the end.
        return std::move(_score);
    }

private:
    void ReadLine(std::istream& words) {
        const std::string command = NextWord(words);
        if (command == "tempo") {
            // Seconds per beat: a tempo of 120 gives 0.5. Loop, echo and play lines multiply by it
            // when read, so the tempo has to come before them.
            _beat = 60 / NextPositive(words);
        } else if (command == "loop") {
            _score.loop = NextPositive(words) * _beat;
        } else if (command == "level") {
            _score.level = NextPositive(words);
        } else if (command == "reverb") {
            _score.reverb = NextPositive(words);
        } else if (command == "echo") {
            _score.echoDelay = NextPositive(words) * _beat;
            _score.echoFeedback = NextPositive(words);
            if (_score.echoFeedback > 0.8) throw std::runtime_error("the echo would never fade");
        } else if (command == "voice") {
            const std::string name = NextWord(words);
            // The right side runs first, so a voice can be redefined from its own old settings. It
            // is a copy: later changes to its base do not reach it.
            _voices[name] = ReadPattern(words).voice;
        } else if (command == "play") {
            Play(ReadPattern(words), words);
        } else if (!command.empty()) {
            throw std::runtime_error("unknown command '" + command + "'");
        }
    }

    // A voice's name, then settings up to a colon or the end of the line.
    Pattern ReadPattern(std::istream& words) const {
        Pattern pattern{Find(_voices, NextWord(words), "voice")};
        for (std::string word; words >> word && word != ":";) {
            const size_t equals = word.find('=');
            const std::string name = word.substr(0, equals);
            double& setting = PatternSettings.contains(name)
                                  ? pattern.*PatternSettings.at(name)
                                  : pattern.voice.*Find(VoiceSettings, name, "setting");
            // Without an `=`, npos + 1 wraps to 0, so the name itself is taken as the value and
            // ToNumber rejects it.
            setting = ToNumber(word.substr(equals + 1));
            if (setting < 0 && name != "sweep" && name != "bend") {
                throw std::runtime_error(name + " cannot be negative");
            }
        }
        return pattern;
    }

    // Each word is one step: `.` is silent and `-` prolongs what came before. With steps of 0.25
    // s, `C4 - . E4+G4` plays C4 from 0 to 0.5 s, then E4 and G4 together from 0.75 to 1 s.
    void Play(const Pattern& pattern, std::istream& words) {
        std::vector<std::string> steps;
        for (std::string word; words >> word;) {
            if (word != "|") steps.push_back(word);
        }
        const double step = pattern.step * _beat;
        // A repeat of 2 over 4 steps counts i from 0 to 7, so the start times run on. A fraction
        // in `repeat` is dropped, and without steps the body never runs.
        for (size_t i = 0; i < steps.size() * static_cast<size_t>(pattern.repeat); ++i) {
            const auto current = steps.begin() + i % steps.size();
            if (*current == "." || *current == "-") continue;
            // Stops at the end of the steps, so a note is not prolonged into the next repeat.
            const auto next = std::find_if(current + 1, steps.end(),
                                           [](const auto& word) { return word != "-"; });
            std::istringstream chord(*current);
            for (std::string note; std::getline(chord, note, '+');) {
                _score.notes.push_back({pattern.voice, pattern.at * _beat + i * step,
                                        (next - current) * step, ToFrequency(note)});
            }
        }
    }

    Score _score;
    std::map<std::string, Voice> _voices;
    double _beat = 1;
};

}

Score ParseScore(const std::string& source, const std::string& shared) {
    ScoreParser parser;
    // The shared text comes first, so that the source can use its voices or replace them.
    parser.Read(shared, "shared voices, line ");
    parser.Read(source, "line ");
    return parser.Finish();
}

}
