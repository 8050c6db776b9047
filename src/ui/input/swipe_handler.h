// Reports the direction of each step of a drag, and of its end.
#pragma once

#include "engine/ui/input.h"

namespace quorral::ui {

class SwipeHandler : public PointerHandler {
public:
    /// Left and Right name the side whose item comes into view: moving right reports Left.
    enum class Direction { Left, Right, Up, Down };

    static Direction DirectionOf(Vec2 movement);

    bool AcceptsDrag(Axis) const override { return true; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    /// With the movement, in canvas units.
    Event<Direction, Vec2> OnSwipe;
    /// With the drag's last movement; Up and zero when there was none.
    Event<Direction, Vec2> OnSwipeEnded;
    Event<> OnDown;
    Event<> OnUp;

private:
    Vec2 _lastPosition;
    Vec2 _lastStep;
};

}
