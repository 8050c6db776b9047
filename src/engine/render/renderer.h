// Draws the engine's frames with OpenGL ES 3. The platform supplies the context.
#pragma once

#include <memory>

#include "engine/assets/bitmap.h"

namespace quorral::inline engine {

class Engine;

/// Needs its context to be current for all of its life, and a stencil buffer in the window.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Draws into the window, at the size that the engine was last given.
    void Draw(Engine& engine);
    /// The two halves of that: making the frame's triangles, and having the device draw them.
    void Gather(Engine& engine);
    void Submit();
    /// Counts a frame that the engine ran and nobody drew, so that what was drawn before ages as it
    /// would in a window that draws every frame, and gives way to what comes next.
    void SkipFrame();
    /// Draws the same into a picture instead.
    Bitmap Capture(Engine& engine);

    /// In the last frame.
    int DrawCalls() const;

private:
    class Pipeline;

    std::unique_ptr<Pipeline> _pipeline;
};

}
