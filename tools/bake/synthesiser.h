// Plays a score into samples at the game's common loudness.
#pragma once

#include <cstdint>

#include "bake/sound_score.h"

namespace quorral::bake {

constexpr int SampleRate = 44100;

// A sound starts and ends in silence; a loop's last echoes ring on into its start.
std::vector<int16_t> Synthesise(const Score& score);

std::string ToWav(const std::vector<int16_t>& samples);

}
