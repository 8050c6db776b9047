// How the canvas lies in the window.
#pragma once

#include <optional>

#include "engine/base/math.h"

namespace quorral::inline engine {

/// World space is in canvas units, from the middle of the window, y up.
class Screen {
public:
    static constexpr Vec2 ReferenceSize{1080, 1920};
    static constexpr float WidestAspect = 3.f / 4;
    static constexpr float NarrowestAspect = 9.f / 21;

    void Resize(Vec2 pixels);
    /// Scales by the width (0), the height (1) or between. Without it all of the reference size
    /// stays in view.
    void SetMatch(std::optional<float> widthOrHeight);

    Vec2 WindowSize() const { return _window; }
    Vec2 CanvasSize() const { return _canvas; }
    Rect CanvasRect() const { return {_canvas * -0.5f, _canvas * 0.5f}; }
    float Aspect() const { return _canvas.x / _canvas.y; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }

    /// Pixels count from the window's top left.
    Vec2 ToWorld(Vec2 pixel) const;
    Vec2 ToPixel(Vec2 world) const;

private:
    Vec2 _window = ReferenceSize * 0.5f;
    Vec2 _canvas = ReferenceSize;
    float _pixelsPerUnit = 0.5f;
    std::optional<float> _match;
};

Screen& GetScreen();

}
