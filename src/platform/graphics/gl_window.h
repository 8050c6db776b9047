// An SDL window with an OpenGL ES 3 context, on the display or without one.
#pragma once

#include <memory>

struct SDL_Window;

namespace quorral::platform {

class GlWindow {
public:
    enum class Kind { OnDisplay, Offscreen };

    /// Throws when there is no display for it, or no graphics device.
    GlWindow(Kind kind, int width, int height);

    SDL_Window* Handle() const { return _window.get(); }
    /// Shows what was drawn.
    void Present() const;

private:
    struct Video {
        explicit Video(Kind kind);
        ~Video();
    };

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
};

}
