/*
 * Turns short score texts into samples and checks silence at the ends, loudness, the loop seam and
 * error messages. Play chains parser and synthesiser, and Peak measures what comes out.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "bake/synthesiser.h"

namespace quorral::bake {
namespace {

std::vector<int16_t> Play(const std::string& source) {
    return Synthesise(ParseScore(source));
}

int Peak(const std::vector<int16_t>& samples) {
    // Needs at least one sample. The minimum is negated as an int, so -32768 becomes 32768 without
    // overflow.
    return std::max<int>(*std::max_element(samples.begin(), samples.end()),
                         -*std::min_element(samples.begin(), samples.end()));
}

TEST(Sound, EffectsStartAndEndInSilenceAndStayBelowClipping) {
    // Gains of 50 and 0.001 must both land between the same peaks, so loudness cannot simply
    // follow the gain.
    for (const char* source : {"play square attack=0 release=0 sustain=1 gain=50 : C4+E4+G4",
                               "play sine gain=0.001 : A5", "level 9\nplay noise decay=0.004 : x",
                               "echo 0.1 0.6\nreverb 0.5\nplay saw sweep=-12 : C5 - G5"}) {
        SCOPED_TRACE(source);
        const auto samples = Play(source);
        EXPECT_EQ(samples.front(), 0);
        EXPECT_EQ(samples.back(), 0);
        EXPECT_GT(Peak(samples), 5000);
        EXPECT_LT(Peak(samples), 30000);
    }
}

TEST(Sound, ALoopsLastNoteRingsOnAcrossTheSeam) {
    const auto samples = Play("tempo 120\nloop 2\nplay sine at=1.5 step=1 sustain=1 : A2");
    // Two beats at 120 a minute last one second.
    ASSERT_EQ(samples.size(), SampleRate);
    EXPECT_GT(Peak({samples.begin(), samples.begin() + 500}), Peak(samples) / 2);
    // A 110 Hz sine moves by at most 1/64 of its peak from one sample to the next.
    EXPECT_LT(std::abs(samples.front() - samples.back()), Peak(samples) / 50);
}

TEST(Sound, AMistakeNamesItsLine) {
    for (const std::string line : {"play kazoo : C4", "play sine : H4", "play sine gian=1 : C4",
                                   "play sine at=-1 : C4", "tempo 0", "echo 0.1 1", "sing"}) {
        EXPECT_THAT([&] { ParseScore("# A comment\n" + line); },
                    testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("line 2: ")));
    }
}

}
}
