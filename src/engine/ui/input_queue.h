// Holds the platform's input until the frame begins, then turns it into the handlers' events.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/input.h"

namespace quorral::inline engine {

class InputQueue {
public:
    void Press(Vec2 world, bool primary);
    void Move(Vec2 world);
    void Release(Vec2 world);
    void Wheel(Vec2 world, float notches);
    void Type(std::string text);

    void Dispatch();
    bool IsAnyHeld() const { return _gesture || _busyFrame; }

    /// Raised before the press reaches its handlers, with their node if there is one.
    Event<Node*> PressedEvent;
    Event<std::string> TypedEvent;

private:
    /// From a press to its release.
    struct Gesture {
        PointerEvent event;
        Ref<Node> hit;
        Ref<Node> pressed;
        Ref<Node> dragged{};
        Axis dragAxis{};
        bool inside = true;
    };

    void OnPress(Vec2 world, bool primary);
    void OnMove(Vec2 world);
    void OnRelease(Vec2 world);
    void TryBeginDrag();
    void SetInside(bool inside);
    void SendDrag(const Gesture& gesture, void (PointerHandler::*hook)(const PointerEvent&));

    std::vector<std::function<void()>> _queue;
    std::optional<Gesture> _gesture;
    bool _busyFrame = false;
};

}
