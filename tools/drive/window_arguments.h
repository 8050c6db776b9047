// What the game gives the windows that show nothing, or less, without arguments.
#pragma once

#include "core/windows/window_args.h"

namespace quorral::drive {

/// For the running game's state; none for most windows.
WindowArgs ArgumentsFor(std::string_view window);

}
