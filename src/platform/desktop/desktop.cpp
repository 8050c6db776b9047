/*
 * Runs the game in an SDL window, on a single loop. RunOnDesktop reads the options, prepares
 * signals and heap, and builds a Desktop, whose members are the engine and the services that the
 * Host brings to it. Run starts the game and then alternates between handling events and running a
 * frame, until the device or a signal asks to quit. While the window is minimized no frames run,
 * and the loop merely wakes now and then.
 */
#include "platform/desktop/desktop.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "platform/desktop/curl_http.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/heap.h"
#include "platform/desktop/log_file.h"
#include "platform/desktop/openal_sound.h"
#include "platform/desktop/options.h"
#include "platform/desktop/window_input.h"
#include "platform/files/asset_folder.h"
#include "platform/files/disk_folder.h"
#include "platform/graphics/gl_window.h"
#include "platform/stand_ins/analytics_journals.h"
#include "platform/stand_ins/house_ads.h"
#include "platform/stand_ins/reminder_schedule.h"
#include "platform/stand_ins/review_sheet.h"

namespace quorral::platform {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr std::size_t LargestJournal = 256 << 10;
constexpr int MinimizedWakeMilliseconds = 200;
constexpr WindowSize SmallestWindow{180, 320};
/// Of the display's free height, leaving room for the title bar.
constexpr float TallestShare = 0.94f;

// Set by the signal handler, which may do little more than store to such a flag; HandleEvents
// reads it.
std::atomic<bool> quitSignalled = false;

void QuitOnSignals() {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        std::signal(signal, [](int) { quitSignalled = true; });
    }
    // Writing to a connection that the other side has closed then fails with an error instead of
    // ending the process.
    std::signal(SIGPIPE, SIG_IGN);
}

// The writer keeps references to the folder and the clock, so both must outlive it. `arguments`
// goes into the line unquoted and must already be JSON. A line that cannot be written costs a
// warning and does not disturb the game.
JournalWriter AppendTo(DiskFolder& folder, const DeviceClock& clock) {
    return [&](std::string_view service, std::string_view call, std::string arguments) {
        try {
            folder.AppendLine(fmt::format("analytics-{}.jsonl", service),
                              fmt::format(R"({{"time":"{}","call":"{}","arguments":{}}})",
                                          clock.LocalNow().ToString(), call, arguments),
                              LargestJournal);
        } catch (const std::exception& error) {
            LogWarning("[Analytics] {}", error.what());
        }
    };
}

void ShrinkToDisplay(SDL_Window* window) {
    SDL_Rect area;
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &area) != 0) return;
    const WindowSize usual;
    // A free height of 1000 allows a window of 940. If the usual height fits into that, the window
    // stays as it is.
    const int height = static_cast<int>(area.h * TallestShare);
    if (height >= usual.height) return;
    // Multiplies before it divides: height is below usual.height here, so dividing first would
    // give 0.
    SDL_SetWindowSize(window, height * usual.width / usual.height, height);
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

class Desktop {
public:
    Desktop(const DesktopOptions& options, const GameEntry& game) : _options(options), _game(game) {
        SDL_SetWindowMinimumSize(_window.Handle(), SmallestWindow.width, SmallestWindow.height);
        if (!options.size) ShrinkToDisplay(_window.Handle());
        SDL_GL_SetSwapInterval(1);
        // Comes last, because the size may just have changed.
        FitEngineToWindow();
    }

    // Runs before any member is destroyed, so requests are already ending while the engine and the
    // services are taken down.
    ~Desktop() { _http.Abandon(); }

    void Run() {
        LogInfo("[Desktop] Starting with seed {}", _options.settings.seed);
        _game.start();
        auto lastFrame = SteadyClock::now();
        while (HandleEvents()) {
            if (_presence.IsMinimized()) {
                // RunFrame, which otherwise does this, is not reached while minimized.
                _reminders.Flush();
                // With a null event the wait leaves what arrives in the queue for HandleEvents.
                // The time-out is there for quitSignalled, since the signal handler queues no
                // event.
                SDL_WaitEventTimeout(nullptr, MinimizedWakeMilliseconds);
                continue;
            }
            const auto now = SteadyClock::now();
            // exchange answers the previous frame's time and stores this one's. The minimized
            // branch leaves lastFrame alone, so the first frame after it is given the whole pause
            // as its seconds.
            RunFrame(std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count());
            SleepUntilNextFrame();
        }
    }

private:
    void RunFrame(double seconds) {
        // Comes first, so that what is delivered can take effect in this very frame.
        _mailbox.Deliver();
        _engine.RunFrame(seconds);
        _reminders.Flush();
        RunLogged("Renderer", [this] { _renderer.Draw(_engine); });
        _window.Present();
        // A window without a display hands nothing to the device when it swaps. The frame would
        // then be drawn only when a picture is next changed, which waits for it: a new screen's
        // first frame, loading dozens of pictures, would start by waiting for the last one.
        glFlush();
    }

    /// Keeps to a timetable, so that late wakings do not add up; a late frame starts a new one.
    void SleepUntilNextFrame() {
        // At 60 frames a second this is about 16.7 ms. The rate is never zero, because
        // SetTargetFrameRate replaces such values.
        const auto frame =
            SteadyClock::duration(std::chrono::seconds(1)) / _device.TargetFrameRate();
        // With the last frame due at 100 ms, the next is due at 116.7. If it is 110 now, the loop
        // sleeps for 6.7 ms; if it is 130, it does not sleep, and the timetable goes on from 130.
        _nextFrame = std::max(_nextFrame + frame, SteadyClock::now());
        std::this_thread::sleep_until(_nextFrame);
    }

    /// False when it is time to quit.
    bool HandleEvents() {
        // Empties the queue before each frame. A quit event is merely noted, so the events behind
        // it are still handled.
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) _device.RequestQuit();
            if (event.type == SDL_WINDOWEVENT) HandleWindowEvent(event.window.event);
            // A key held down sends repeats, which would switch the page back and forth.
            if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F1 && !event.key.repeat &&
                _options.settings.debug) {
                RunLogged("Debug page", _game.toggleDebugPage);
            }
            _input.Handle(event);
        }
        return !_device.IsQuitRequested() && !quitSignalled;
    }

    void HandleWindowEvent(int change) {
        switch (change) {
            case SDL_WINDOWEVENT_SIZE_CHANGED: FitEngineToWindow(); break;
            case SDL_WINDOWEVENT_FOCUS_GAINED: _presence.SetWindowFocused(true); break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                _input.Cancel();
                _presence.SetWindowFocused(false);
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN: SetMinimized(true); break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN: SetMinimized(false); break;
            default: break;
        }
    }

    void SetMinimized(bool minimized) {
        // Several window events can tell of one change, such as RESTORED and SHOWN. The later ones
        // end here, so the sound and the log follow real changes only.
        if (minimized == _presence.IsMinimized()) return;
        LogInfo("[Desktop] {}", minimized ? "Minimised" : "Restored");
        _sound.SetSuspended(minimized);
        _presence.SetMinimized(minimized);
    }

    void FitEngineToWindow() {
        int width = 0;
        int height = 0;
        // The size in pixels, which on a high-density display can exceed the window's own. At
        // least 1 by 1 is passed on, even when SDL reports 0.
        SDL_GL_GetDrawableSize(_window.Handle(), &width, &height);
        _engine.Resize(std::max(width, 1), std::max(height, 1));
    }

    // A reference into the variant in RunOnDesktop, which outlives this object.
    const DesktopOptions& _options;
    const GameEntry& _game;

    // Whatever can refuse the start comes before the first thing that writes.
    AssetFolder _assets;
    DiskFolder _data{_options.dataFolder};
    GlWindow _window{GlWindow::Kind::OnDisplay, _options.size.value_or(WindowSize{}).width,
                     _options.size.value_or(WindowSize{}).height};
    LogFile _log{_data.PathOf("quorral.log"), _options.verbose};

    // Declared after the window, whose GL context it draws in, and so destroyed while that context
    // still exists.
    Renderer _renderer;
    WindowInput _input{_window.Handle()};
    Mailbox _mailbox;
    Presence _presence;
    SystemClock _clock;
    DesktopDevice _device{_data, _mailbox, _presence};
    CurlHttp _http;
    OpenAlSound _sound;
    HouseAds _ads{_device, _mailbox, _presence};
    SheetReview _review{_mailbox, _presence};
    AnalyticsJournals _analytics{AppendTo(_data, _clock), _mailbox};
    ReminderSchedule _reminders{_data};
    Host _host{_options.settings,
               _assets,
               _data,
               _clock,
               _device,
               _http,
               _sound,
               _ads,
               _review,
               _analytics.appsFlyer,
               _analytics.firebase,
               _analytics.facebook,
               _analytics.gameAnalytics,
               nullptr,
               _reminders};
    // Needs the host and the services above, so it is built after them and destroyed before them.
    Engine _engine{_host, _host.settings.seed, _host.settings.deterministic};
    SteadyClock::time_point _nextFrame = SteadyClock::now();
};

}

int RunOnDesktop(int argc, const char* const* argv, const GameEntry& game) {
    try {
        const auto options = ReadOptions(argc, argv);
        if (const int* status = std::get_if<int>(&options)) return *status;
        QuitOnSignals();
        PrepareHeap();
        // The temporary is gone by the end of this statement. An exception is therefore reported
        // after the log file has been let go, straight to standard error.
        Desktop(std::get<DesktopOptions>(options), game).Run();
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "quorral: {}\n", error.what());
        return 1;
    }
}

}
