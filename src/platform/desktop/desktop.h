// The game in a desktop window, with stand-ins for a phone's services.
#pragma once

#include <functional>

namespace quorral::platform {

/// What the platform needs to know of the game.
struct GameEntry {
    /// Called once the engine runs.
    std::function<void()> start;
    /// Called on F1 when the game was started with --debug.
    std::function<void()> toggleDebugPage;
};

/// Runs until the game quits, and answers the exit status. What keeps it from starting is told
/// in one line on standard error.
int RunOnDesktop(int argc, const char* const* argv, const GameEntry& game);

}
