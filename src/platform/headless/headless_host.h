// A whole device without a display, on virtual time, for the tests and the driver.
#pragma once

#include <memory>

#include "engine/assets/bitmap.h"
#include "engine/engine.h"
#include "platform/headless/fakes.h"
#include "platform/stand_ins/analytics_journals.h"
#include "platform/stand_ins/reminder_schedule.h"

namespace quorral::platform {

class OffscreenCamera;

struct HeadlessOptions {
    /// Empty keeps the data in memory.
    std::string dataFolder;
    DateTime now{2027, 3, 5, 13};
    int width = 540;
    int height = 960;
};

/// The device outlasts the engines that are launched on it, one at a time.
class HeadlessHost {
    std::unique_ptr<DataFolder> _folder;
    Mailbox _mailbox;

public:
    static constexpr int FramesPerSecond = 60;

    explicit HeadlessHost(const HeadlessOptions& options = {});
    ~HeadlessHost();

    /// Starts an empty engine with `settings`, after quitting the one that runs.
    void Launch();
    void Quit();
    bool IsRunning() const { return _engine != nullptr; }

    /// The device's clock moves with the frames.
    void RunFrames(int count);
    /// The nearest whole number of frames.
    void Run(double seconds);
    void Resize(int width, int height);
    /// Draws the frame as the window would. The first call starts the graphics device.
    Bitmap Screenshot();
    /// How many draw calls the last screenshot took.
    int DrawCalls() const;

    /// The data folder, when it is kept in memory.
    MemoryFolder& Memory() { return dynamic_cast<MemoryFolder&>(data); }

    /// Read by the next launch.
    LaunchSettings settings;
    Presence presence;
    OverlaidAssets assets;
    DataFolder& data;
    VirtualClock clock;
    ScriptedNetwork network{clock};
    FakeDevice device{network, _mailbox, presence};
    RecordingSound sound;
    ScriptedAds ads{_mailbox, presence};
    ScriptedReview review{_mailbox, presence};
    RecordingAnalytics analytics;
    AnalyticsJournals clients;
    ReminderSchedule reminders{data};
    /// Plays the sound in place of `sound`, from the next launch on.
    SoundDevice* speakers = nullptr;
    /// Is handed each frame to run, so that it can time and draw it.
    std::function<void(const std::function<void()>& frame)> aroundFrame;

private:
    void RunFrame();

    int _width;
    int _height;
    int _frameOfSecond = 0;
    std::unique_ptr<OffscreenCamera> _camera;
    std::unique_ptr<Host> _host;
    std::unique_ptr<Engine> _engine;
};

}
