// The driver's game with the desktop's costs: drawn in a window, with sound and worker threads.
#pragma once

#include "drive/driver.h"
#include "engine/render/renderer.h"
#include "platform/desktop/heap.h"
#include "platform/desktop/openal_sound.h"
#include "platform/graphics/gl_window.h"

namespace quorral::bench {

/// In milliseconds.
struct FrameTime {
    /// Until the device has finished drawing it.
    double whole;
    /// Updates, layout and making the triangles: all but the device's drawing.
    double own;
    int drawCalls;
};

/// Last Friday: a day with a photo pack on offer, and before the real clock that a launch goes by.
DateTime PlayingTime();

class TimedGame {
public:
    /// Launches on the save in that folder.
    explicit TimedGame(const std::string& dataFolder);

    drive::Driver* operator->() { return &_driver; }

    /// Plays on to a main screen without windows.
    void Relaunch();
    /// Plays, and answers the frames that it took.
    std::vector<FrameTime> Record(const std::function<void()>& play);
    /// Zero draws none, and counts a frame's time without drawing. Between drawn frames, the
    /// renderer counts those that it skips.
    void DrawEvery(int frames) { _framesPerDrawing = frames; }
    /// At once, and also those that open in their place.
    void CloseWindows();
    /// Empties the driver's lists of events, which the real game does not keep.
    void ForgetRecords();

private:
    void RunFrame(const std::function<void()>& advance);

    struct Heap {
        Heap() { platform::PrepareHeap(); }
    };

    Heap _heap;
    platform::GlWindow _window;
    Renderer _renderer;
    platform::OpenAlSound _sound;
    int _framesPerDrawing = 1;
    std::int64_t _frame = 0;
    std::vector<FrameTime>* _recording = nullptr;
    drive::Driver _driver;
};

}
