// The desktop game, with a finger that taps by itself and a save in every frame.
#pragma once

namespace quorral::kills {

/// A key of the save that counts the frames played, over all launches.
inline constexpr auto FrameCountKey = "VictimFrames";

/// Takes the game's own command line. Writes the frame count to standard output whenever it is
/// known to be on the disk, as a raw int.
int RunVictim(int argc, const char* const* argv);

}
