// Builds the game's services from their configuration and their saved state.
#pragma once

namespace quorral::app {

/// Needs the save system, the tutorials, analytics and the configuration registered. When it
/// throws, nothing will be saved.
void BuildServices();

}
