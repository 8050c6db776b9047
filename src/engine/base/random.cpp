/*
 * Derives integers, floats and doubles from one 64-bit step that advances the state.
 */
#include "engine/base/random.h"

namespace quorral::inline engine {

int RandomGenerator::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // Scales the top 32 bits to the span: from 1 to 7 the span is 6, and a top half of 0x80000000
    // gives 3, so the result is 4.
    return static_cast<int>(min + static_cast<std::int64_t>((Next() >> 32) * span >> 32));
}

float RandomGenerator::Range(float min, float max) {
    return min + (max - min) * static_cast<float>(Value());
}

double RandomGenerator::Value() {
    return static_cast<double>(Next() >> 11) * 0x1p-53;
}

std::uint64_t RandomGenerator::Next() {
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

}
