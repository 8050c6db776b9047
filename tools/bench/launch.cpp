#include <GLES3/gl3.h>

#include "app/game.h"
#include "app/game_initializer.h"
#include "bench/measures.h"
#include "bench/readings.h"
#include "engine/host/host.h"
#include "engine/scene/scenes.h"
#include "engine/ui/input.h"
#include "platform/desktop/desktop.h"

namespace quorral::bench {
namespace {

/// Nothing listens there, so the answer comes at once and no network is timed.
constexpr auto TimeServer = "http://127.0.0.1:1";
constexpr double Timeout = 10;

Routine ReportWhenReady() {
    const double deadline = NowMilliseconds() + Timeout * 1000;
    while (NowMilliseconds() < deadline) {
        // A scene is drawn in the frame that loads it, which is before a routine can see it.
        co_await NextFrame();
        if (!Scenes().Find(app::GameInitializer::MainScene)) continue;
        glFinish();
        const double drawnAt = NowMilliseconds();
        if (ReachableTargets().empty()) continue;
        PrintReading("ready_at", drawnAt);
        break;
    }
    GetHost().device.RequestQuit();
}

}

void MeasureLaunch(const std::string& dataFolder) {
    const std::string size = fmt::format("{}x{}", WindowWidth, WindowHeight);
    const char* const arguments[] = {"quorral",    "--data-dir",    dataFolder.c_str(), "--size",
                                     size.c_str(), "--time-server", TimeServer};
    const auto start = [] {
        app::StartGame();
        StartTask(&Scenes().Kept(), ReportWhenReady());
    };
    if (platform::RunOnDesktop(std::size(arguments), arguments, {start, {}}) != 0) {
        throw std::runtime_error("The game did not start");
    }
}

}
