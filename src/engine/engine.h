// The engine's main object: the platform creates it, feeds it input and asks it for frames.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/base/math.h"

namespace quorral::inline engine {

class DrawList;
struct Host;

/// Only one exists at a time; everything else in the engine reaches it through free functions.
class Engine {
public:
    /// With `inlineWorkers`, worker tasks run on the main thread, so that runs repeat exactly.
    Engine(Host& host, std::uint64_t seed, bool inlineWorkers);
    /// Tells the components of the quit, waits for the workers, then ends all nodes and services.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Runs one frame, without drawing, `seconds` of real time after the last one.
    void RunFrame(double seconds);
    void Draw(DrawList& list);

    /// The window's size in pixels.
    void Resize(int width, int height);

    /// Input is queued for the next frame. Positions are window pixels from the top left.
    void PointerDown(Vec2 pixel, bool primary = true);
    void PointerMove(Vec2 pixel);
    void PointerUp(Vec2 pixel);
    /// A mouse wheel's notches, positive away from the user.
    void Wheel(Vec2 pixel, float notches);
    /// UTF-8 text for the focused input field; '\b' erases and '\n' submits.
    void TypeText(std::string_view text);

    /// Application events reach the components at once, and only when the state changes.
    void SetFocused(bool focused);
    void SetPaused(bool paused);
    bool IsPaused() const { return _paused; }

private:
    double _fixedStepDebt = 0;
    bool _focused = true;
    bool _paused = false;
};

Engine& GetEngine();
Host& GetHost();

}
