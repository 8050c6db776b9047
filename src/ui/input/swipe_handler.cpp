/*
 * Turns pointer positions into steps: the press sets the starting point, each drag event measures
 * from the one before, and the release reports the final movement.
 */
#include "ui/input/swipe_handler.h"

namespace quorral::ui {

SwipeHandler::Direction SwipeHandler::DirectionOf(Vec2 movement) {
    // A tie counts as vertical: (5, 5) and (0, 0) both give Up, while (3, -2) gives Left.
    if (std::abs(movement.x) > std::abs(movement.y)) {
        return movement.x >= 0 ? Direction::Left : Direction::Right;
    }
    return movement.y >= 0 ? Direction::Up : Direction::Down;
}

void SwipeHandler::OnPointerDown(const PointerEvent& event) {
    _lastPosition = event.position;
    _lastStep = {};
    OnDown.Raise();
}

void SwipeHandler::OnDrag(const PointerEvent& event) {
    // The exchange stores the new position and yields the old one, so moving from (10, 0) to (14,
    // 1) gives the step (4, 1).
    _lastStep = event.position - std::exchange(_lastPosition, event.position);
    OnSwipe.Raise(DirectionOf(_lastStep), _lastStep);
}

void SwipeHandler::OnPointerUp(const PointerEvent& event) {
    // A drag is released exactly where its last step ended, so that step gives the direction.
    const Vec2 movement = event.dragged ? _lastStep : event.position - _lastPosition;
    OnSwipeEnded.Raise(DirectionOf(movement), movement);
    OnUp.Raise();
}

}
