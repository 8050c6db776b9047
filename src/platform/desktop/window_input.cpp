/*
 * Translates SDL events into the engine's pointer, wheel and text calls. The first mouse button
 * pressed becomes the finger, and until it is released other buttons are ignored, so presses and
 * releases reach the engine in pairs. Cancel ends such a press early, and positions are converted
 * from window units to drawable pixels on the way.
 */
#include "platform/desktop/window_input.h"

#include <SDL.h>

#include <memory>
#include <utility>

#include "engine/engine.h"

namespace quorral::platform {
namespace {

constexpr Vec2 OffScreen{-10000, -10000};

}

WindowInput::WindowInput(SDL_Window* window) : _window(window) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    // The click that brings the window to the front also counts as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_StartTextInput();
}

void WindowInput::Handle(const SDL_Event& event) {
    Engine& engine = GetEngine();
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (_heldButton) break;
            _heldButton = event.button.button;
            engine.PointerDown(ToPixel(event.button.x, event.button.y),
                               event.button.button == SDL_BUTTON_LEFT);
            break;
        case SDL_MOUSEMOTION:
            if (_heldButton) engine.PointerMove(ToPixel(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            // Passes over the release of a button that was ignored when pressed, or whose press
            // Cancel has already ended.
            if (_heldButton != event.button.button) break;
            _heldButton.reset();
            engine.PointerUp(ToPixel(event.button.x, event.button.y));
            break;
        case SDL_MOUSEWHEEL:
            engine.Wheel(ToPixel(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
            break;
        case SDL_TEXTINPUT: engine.TypeText(event.text.text); break;
        case SDL_KEYDOWN: HandleKey(event); break;
        default: break;
    }
}

void WindowInput::Cancel() {
    // Forgets the button as it lifts the finger, so a release that does arrive later is not passed
    // on twice.
    if (std::exchange(_heldButton, std::nullopt)) GetEngine().PointerUp(OffScreen);
}

void WindowInput::HandleKey(const SDL_Event& event) {
    const SDL_Keysym& key = event.key.keysym;
    // SDL does not report Backspace and Enter as text input, so they are sent as characters from
    // here.
    if (key.sym == SDLK_BACKSPACE) GetEngine().TypeText("\b");
    if (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) GetEngine().TypeText("\n");
    // Goes by the key's place on the keyboard, so pasting also works in layouts where that key
    // types another letter.
    if (key.scancode == SDL_SCANCODE_V && (key.mod & KMOD_CTRL)) {
        const std::unique_ptr<char, void (*)(void*)> pasted(SDL_GetClipboardText(), SDL_free);
        GetEngine().TypeText(pasted.get());
    }
}

Vec2 WindowInput::ToPixel(int x, int y) const {
    int width = 1;
    int pixels = 1;
    SDL_GetWindowSize(_window, &width, nullptr);
    SDL_GL_GetDrawableSize(_window, &pixels, nullptr);
    // The half aims at the middle of a position. In a window 540 wide with 1080 pixels, (10, 20)
    // becomes (21, 41).
    return Vec2{x + 0.5f, y + 0.5f} * (static_cast<float>(pixels) / width);
}

}
