// The measurements of the game. Each runs in a fresh process on a late save, and prints readings.
#pragma once

#include <string>

namespace quorral::bench {

/// The desktop game, until its main screen is drawn and takes input.
void MeasureLaunch(const std::string& dataFolder);
/// Frames of auto-spin, saves, and the speed without drawing.
void MeasureSpinning(const std::string& dataFolder);
/// The worst frame of every window and screen as it first opens, and the memory after them all.
void MeasureTour(const std::string& dataFolder);
/// The memory over a long run of spins.
void MeasureEndurance(const std::string& dataFolder, int spins);

}
