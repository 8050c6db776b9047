/*
 * Runs the driver's game with real drawing and sound, and times its frames. The constructor hands
 * RunFrame to the device to go around its frames; there the game advances, the renderer draws when
 * the frame's turn has come, and the times go to the list that Record has set. Relaunch brings the
 * game to its main screen and closes the windows there.
 */
#include "bench/timed_game.h"

#include <GLES3/gl3.h>

#include "app/game_initializer.h"
#include "bench/readings.h"
#include "core/windows/windows_manager.h"
#include "engine/scene/scenes.h"
#include "platform/desktop/desktop_device.h"

namespace quorral::bench {
namespace {

/// For a window that another's closing has asked for to open.
constexpr int SettlingFrames = 3;

drive::DriverOptions OptionsFor(const std::string& dataFolder) {
    drive::DriverOptions options;
    options.device = {dataFolder, PlayingTime(), WindowWidth, WindowHeight};
    options.log = [](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) fmt::print(stderr, "Error: {}\n", line);
    };
    return options;
}

}

DateTime PlayingTime() {
    // Starting from yesterday gives last week's Friday when today is one: from Thursday it goes
    // back six days more.
    DateTime day = platform::SystemClock().LocalNow().Date().AddDays(-1);
    while (day.GetDayOfWeek() != DayOfWeek::Friday) day = day.AddDays(-1);
    return day.AddHours(13);
}

// The device keeps a pointer to _sound and a callback bound to this object, so the object has to
// stay where it is. The callback is set before Relaunch, so that the launch's frames are drawn
// too.
TimedGame::TimedGame(const std::string& dataFolder)
    : _window(platform::GlWindow::Kind::Offscreen, WindowWidth, WindowHeight),
      _driver(OptionsFor(dataFolder)) {
    platform::HeadlessHost& device = _driver.Device();
    device.settings.deterministic = false;
    device.speakers = &_sound;
    device.aroundFrame = std::bind_front(&TimedGame::RunFrame, this);
    Relaunch();
}

void TimedGame::Relaunch() {
    _driver.Relaunch();
    if (!_driver.WaitUntil([] { return Scenes().Find(app::GameInitializer::MainScene); })) {
        throw drive::DriverError("The main screen did not come up");
    }
    _driver.Wait(1);
    CloseWindows();
}

void TimedGame::RunFrame(const std::function<void()>& advance) {
    // With 47, the frames 47, 94 and so on are drawn; with 0, the count stands still.
    const bool drawn = _framesPerDrawing > 0 && ++_frame % _framesPerDrawing == 0;
    const double start = NowMilliseconds();
    advance();
    if (drawn) {
        _renderer.Gather(GetEngine());
    } else if (_framesPerDrawing > 0) {
        _renderer.SkipFrame();
    }
    const double gathered = NowMilliseconds();
    if (drawn) {
        _renderer.Submit();
        _window.Present();
        // Waits until the device has finished drawing, or its time would be left out of the whole.
        glFinish();
    }
    if (_recording) {
        _recording->push_back({NowMilliseconds() - start, gathered - start, _renderer.DrawCalls()});
    }
}

std::vector<FrameTime> TimedGame::Record(const std::function<void()>& play) {
    std::vector<FrameTime> frames;
    // Frames that pass outside play are not kept, as RunFrame then finds no list.
    _recording = &frames;
    play();
    _recording = nullptr;
    return frames;
}

void TimedGame::CloseWindows() {
    do {
        for (const std::string& name : _driver.Windows()) {
            ManagersHolder::GetManager<WindowsManager>().Close(name);
        }
        _driver.RunFrames(SettlingFrames);
    } while (!_driver.Windows().empty());
}

void TimedGame::ForgetRecords() {
    _driver.Device().analytics.routed.clear();
    _driver.Device().analytics.calls.clear();
}

}
