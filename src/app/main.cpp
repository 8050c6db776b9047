/*
 * Runs the game on the desktop platform, handing it two callbacks.
 */
#include "app/game.h"
#include "platform/desktop/desktop.h"

int main(int argc, char** argv) {
    using namespace quorral;
    return platform::RunOnDesktop(argc, argv, {app::StartGame, app::ToggleDebugPage});
}
