// Takes pictures of the running engine without a display.
#pragma once

#include "engine/render/renderer.h"
#include "platform/graphics/gl_window.h"

namespace quorral::platform {

class OffscreenCamera {
public:
    Bitmap Capture(Engine& engine) { return _renderer.Capture(engine); }
    int DrawCalls() const { return _renderer.DrawCalls(); }

private:
    /// Only there for its context: pictures are drawn into a texture.
    GlWindow _window{GlWindow::Kind::Offscreen, 1, 1};
    Renderer _renderer;
};

}
