// Turns the readings into the figures that the game is held to.
#pragma once

#include "bench/readings.h"

namespace quorral::bench {

void PrintTable(const Readings& readings);
void PrintJson(const Readings& readings);
/// Every window's and screen's worst frame, the slowest first.
void PrintOpenings(const Readings& readings);

}
