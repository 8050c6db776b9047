/*
 * Fits a canvas of limited aspect into the window and converts between pixels and canvas units.
 */
#include "engine/scene/screen.h"

#include "engine/base/service.h"

namespace quorral::inline engine {

void Screen::Resize(Vec2 pixels) {
    _window = {std::max(pixels.x, 1.f), std::max(pixels.y, 1.f)};
    // A 1920x1080 window uses only 810x1080; without a match the scale is min(0.75, 0.5625), which
    // makes the canvas 1440x1920.
    const Vec2 used{std::min(_window.x, _window.y * WidestAspect),
                    std::min(_window.y, _window.x / NarrowestAspect)};
    const float byWidth = used.x / ReferenceSize.x;
    const float byHeight = used.y / ReferenceSize.y;
    _pixelsPerUnit = _match ? std::pow(byWidth, 1 - *_match) * std::pow(byHeight, *_match)
                            : std::min(byWidth, byHeight);
    _canvas = used / _pixelsPerUnit;
}

void Screen::SetMatch(std::optional<float> widthOrHeight) {
    _match = widthOrHeight;
    Resize(_window);
}

Vec2 Screen::ToWorld(Vec2 pixel) const {
    // Pixel y runs down and world y up, hence the -1.
    return (pixel - _window * 0.5f) * Vec2{1, -1} / _pixelsPerUnit;
}

Vec2 Screen::ToPixel(Vec2 world) const {
    return world * Vec2{1, -1} * _pixelsPerUnit + _window * 0.5f;
}

Screen& GetScreen() {
    return Service<Screen>();
}

}
