// The game's command line.
#pragma once

#include <optional>
#include <variant>

#include "engine/host/host.h"

namespace quorral::platform {

struct WindowSize {
    int width = 540;
    int height = 960;
};

/// Reads "540x960".
std::optional<WindowSize> ParseWindowSize(std::string_view text);

struct DesktopOptions {
    LaunchSettings settings;
    std::string dataFolder;
    /// Without it, the usual size, or less on a small display.
    std::optional<WindowSize> size;
    bool verbose = false;
};

/// Answers an exit status instead after it has printed the help, or one line on what is wrong.
std::variant<DesktopOptions, int> ReadOptions(int argc, const char* const* argv);

}
