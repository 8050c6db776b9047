// The options that the game and the driver have in common.
#pragma once

#include "platform/desktop/options.h"

namespace CLI {
class App;
}

namespace quorral::platform {

void AddSharedOptions(CLI::App& program, LaunchSettings& settings, std::optional<WindowSize>& size);
/// Answers an exit status when the program should not go on.
std::optional<int> ParseCommandLine(CLI::App& program, int argc, const char* const* argv);

}
