// The frame clock: game time, which can be slowed or stopped, and real time, which cannot.
#pragma once

#include <cstdint>

namespace quorral::inline engine {

struct GameTime {
    static constexpr float FixedStep = 0.02f;

    /// Seconds since the engine started.
    double now = 0;
    double realNow = 0;
    /// The length of this frame in game time.
    float delta = 0;
    float scale = 1;
    std::int64_t frame = 0;
};

GameTime& Time();

}
