// The options that the game and the driver have in common.
#pragma once

#include "platform/desktop/command_line.h"
#include "platform/desktop/options.h"

namespace quorral::platform {

void AddSharedOptions(CommandLine& program, LaunchSettings& settings,
                      std::optional<WindowSize>& size);

}
