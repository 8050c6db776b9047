// Chance. The rules draw from one seeded generator, so that a run can be replayed.
#pragma once

#include <cstdint>

namespace quorral::inline engine {

/// SplitMix64: the same numbers from the same seed with every compiler and library.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0) : _state(seed) {}

    /// From min up to but without max; min when the range is empty.
    int Range(int min, int max);
    float Range(float min, float max);
    /// From 0 up to but without 1.
    double Value();

private:
    std::uint64_t Next();

    std::uint64_t _state;
};

/// The engine's generator. Assign to it to seed it again.
RandomGenerator& Random();
/// A second generator for particles and shakes, so that effects never change the rules' draws.
RandomGenerator& EffectsRandom();

}
