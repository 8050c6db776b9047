// One player's days of world time, with a device whose clock, zone and network the player moves.
#pragma once

#include <string>
#include <vector>

#include "clock/ledger.h"

namespace quorral::clock {

struct HistoryOptions {
    int seed = 1;
    int index = 0;
    int days = 14;
    /// Where a history with findings leaves its driver script; the others leave none.
    std::string scripts;
    std::vector<PackRule> packs;
};

struct Outcome {
    bool honest = false;
    std::string start;
    std::string script;
    std::vector<std::string> findings;
    int steps = 0;
    int refills = 0;
    int gifts = 0;
    int cards = 0;
};

/// The seed and the index decide all of it.
Outcome PlayHistory(const HistoryOptions& options);

}
