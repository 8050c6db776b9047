// The game's entry points, for main(), the driver and the tests.
#pragma once

namespace quorral::app {

/// Makes every folder's components usable in templates.
void RegisterGameComponents();
/// Starts the game on the running engine: the loading scene comes up at the end of the frame.
void StartGame();
/// What F1 does.
void ToggleDebugPage();

}
