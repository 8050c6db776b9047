// Hands the engine a window's mouse, touch and keyboard as one finger and typed text.
#pragma once

#include <optional>

#include "engine/base/math.h"

struct SDL_Window;
union SDL_Event;

namespace quorral::platform {

class WindowInput {
public:
    /// From here on SDL reports the first finger on a touch screen as the mouse.
    explicit WindowInput(SDL_Window* window);

    /// Ignores events that are not input.
    void Handle(const SDL_Event& event);
    /// Lifts the finger off the screen, for when its release will not be reported.
    void Cancel();

private:
    /// On a dense display the window has more pixels than the mouse has positions.
    Vec2 ToPixel(int x, int y) const;
    void HandleKey(const SDL_Event& event);

    SDL_Window* _window;
    std::optional<int> _heldButton;
};

}
