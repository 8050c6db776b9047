/*
 * Opens an SDL window with an OpenGL ES 3 context. Video starts SDL's video system first, then the
 * window is made, then its context; the members are declared in that order so that they are torn
 * down in reverse, even when construction fails halfway. Failures become exceptions, most with
 * SDL's own message.
 */
#include "platform/graphics/gl_window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/core.h>
#include <link.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/files/quiet_console.h"

namespace quorral::platform {
namespace {

constexpr const char* Title = "Quorral";

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

/// The graphics driver does not free its tables when it is unloaded, so each unloading would leak.
void KeepLibrariesLoaded() {
    std::vector<std::string> paths;
    const auto collect = [](dl_phdr_info* library, std::size_t, void* list) {
        static_cast<decltype(paths)*>(list)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(collect, &paths);
    // RTLD_NOLOAD loads nothing new but adds a reference to a library already in memory. The
    // handles are deliberately not closed, so the count cannot fall to zero.
    for (const std::string& path : paths) dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD);
}

/// Without a display SDL falls back on a driver whose windows nobody can see.
bool FellBackToInvisible() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    const bool invisible = driver == "offscreen" || driver == "dummy" || driver == "evdev";
    // An invisible driver is accepted when the user asked for it: with SDL_VIDEODRIVER=dummy,
    // "dummy" is no fallback.
    return invisible && !(asked && driver == asked);
}

}

GlWindow::Video::Video(Kind kind) {
    const QuietConsole whileProbing;
    // Leaves signals such as Ctrl+C to the process instead of having SDL turn them into quit
    // events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    const bool offscreen = kind == Kind::Offscreen;
    const bool started = SDL_VideoInit(offscreen ? "offscreen" : nullptr) == 0;
    if (offscreen && !started) Fail("Cannot draw without a display");
    // The driver's name is asked for only after a successful start, since without one SDL returns
    // null.
    if (!offscreen && (!started || FellBackToInvisible())) {
        // The destructor does not run for an object whose constructor throws, so video is shut
        // down by hand.
        SDL_VideoQuit();
        throw std::runtime_error("There is no display to open a window on (is DISPLAY set?)");
    }
}

GlWindow::Video::~Video() {
    SDL_VideoQuit();
    SDL_Quit();
}

GlWindow::GlWindow(Kind kind, int width, int height)
    : _video(kind), _window(nullptr, SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext) {
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    // Asks for no depth buffer, but for a stencil of at least 8 bits.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    _window.reset(
        SDL_CreateWindow(Title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!_window) Fail("Cannot open a window");
    _context.reset(SDL_GL_CreateContext(_window.get()));
    if (!_context) Fail("Cannot start OpenGL ES 3");
    // Comes after the context, because creating it is what loads the graphics driver's libraries.
    KeepLibrariesLoaded();
}

void GlWindow::Present() const {
    SDL_GL_SwapWindow(Handle());
}

}
