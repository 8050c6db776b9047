/*
 * Stores each input as a closure and replays them in order when Dispatch is called. A press opens
 * the single gesture, moves update it and may turn it into a drag, and the release closes it with
 * either a click, the end of a drag or neither. Hit tests run during the replay, so they see the
 * scene as earlier inputs left it.
 */
#include "engine/ui/input_queue.h"

#include "engine/scene/stage.h"

namespace quorral::inline engine {
namespace {

constexpr float DragThreshold = 24;

void Send(const Ref<Node>& node, const std::function<void(PointerHandler&)>& send) {
    // The node and its component count are read again at each step, because a handler that runs
    // here can change them.
    for (std::size_t i = 0; node && i < node->Components().size(); ++i) {
        auto* handler = dynamic_cast<PointerHandler*>(node->Components()[i].get());
        if (handler && handler->IsActiveAndEnabled()) RunHook(*handler, send);
    }
}

// Climbs from the node to the first one, itself included, with a handler that accepts the axis. A
// vertical drag that starts on a button inside a list can so reach the list. Gives null when no
// ancestor accepts.
Node* NearestDragger(Node* node, Axis axis) {
    for (; node; node = node->Parent()) {
        bool accepts = false;
        Send(node, [&](PointerHandler& handler) { accepts |= handler.AcceptsDrag(axis); });
        if (accepts) break;
    }
    return node;
}

Node* TopHit(Vec2 world) {
    const std::vector<RaycastHit> hits = Raycast(world);
    return hits.empty() ? nullptr : hits.front().node;
}

}

void InputQueue::Press(Vec2 world, bool primary) {
    _queue.push_back([=, this] { OnPress(world, primary); });
}

void InputQueue::Move(Vec2 world) {
    _queue.push_back([=, this] { OnMove(world); });
}

void InputQueue::Release(Vec2 world) {
    _queue.push_back([=, this] { OnRelease(world); });
}

void InputQueue::Wheel(Vec2 world, float notches) {
    _queue.push_back([=] {
        Send(NearestDragger(TopHit(world), Axis::Vertical),
             [=](PointerHandler& handler) { handler.OnWheel(notches); });
    });
}

void InputQueue::Type(std::string text) {
    _queue.push_back([text = std::move(text), this] {
        _busyFrame = true;
        TypedEvent.Raise(text);
    });
}

void InputQueue::Dispatch() {
    // Cleared before the replay, not after it: a press and release in the same batch leave no
    // gesture behind, yet IsAnyHeld still reports them until the next Dispatch.
    _busyFrame = false;
    // The queue is emptied first, so input that a handler adds waits for the next Dispatch instead
    // of growing the list that is being walked.
    for (const auto& input : std::exchange(_queue, {})) input();
}

void InputQueue::OnPress(Vec2 world, bool primary) {
    // One gesture at a time: a second press is ignored until the first is released.
    if (_gesture) return;
    _busyFrame = true;
    const PointerEvent event{world, {}, world, primary};
    // The topmost hit is kept beside the node that handles the press, since the search for a
    // dragger starts from the hit.
    _gesture = Gesture{event, TopHit(world), HandlerNodeAt(world)};
    PressedEvent.Raise(_gesture->pressed.Get());
    Send(_gesture->pressed, [&](PointerHandler& handler) { handler.OnPointerDown(event); });
}

void InputQueue::OnMove(Vec2 world) {
    if (!_gesture || _gesture->event.position == world) return;
    PointerEvent& event = _gesture->event;
    event.delta = world - std::exchange(event.position, world);
    // When this begins a drag, the same move goes on to send OnDrag too, right after OnBeginDrag.
    if (!event.dragged) TryBeginDrag();
    if (event.dragged) {
        SendDrag(*_gesture, &PointerHandler::OnDrag);
    } else {
        SetInside(HandlerNodeAt(world) == _gesture->pressed.Get());
    }
}

void InputQueue::TryBeginDrag() {
    Gesture& gesture = *_gesture;
    const Vec2 travel = gesture.event.position - gesture.event.pressPosition;
    // Short of the threshold nothing is decided, and later moves try again. A press that is not
    // primary does not become a drag.
    if (travel.Length() < DragThreshold || !gesture.event.primary) return;
    // An exact diagonal counts as vertical.
    gesture.dragAxis = std::abs(travel.x) > std::abs(travel.y) ? Axis::Horizontal : Axis::Vertical;
    gesture.dragged = NearestDragger(gesture.hit.Get(), gesture.dragAxis);
    if (!gesture.dragged) return;

    gesture.event.dragged = true;
    // The delta covers the whole way from the press, so that the dragged content catches up with
    // the finger: after moves to 10 and then 30, the first OnDrag gets 30 and not 20.
    gesture.event.delta = travel;
    // A pressed node that is not the one being dragged is told that the pointer left, as its click
    // can no longer come.
    if (gesture.dragged != gesture.pressed) SetInside(false);
    SendDrag(gesture, &PointerHandler::OnBeginDrag);
}

void InputQueue::SetInside(bool inside) {
    if (std::exchange(_gesture->inside, inside) == inside) return;
    Send(_gesture->pressed,
         inside ? &PointerHandler::OnPointerReturn : &PointerHandler::OnPointerExit);
}

void InputQueue::OnRelease(Vec2 world) {
    if (!_gesture) return;
    // The release may lie away from the last move, and this step can still begin a drag, which
    // then rules out the click.
    OnMove(world);
    // The gesture is taken out before the handlers run, so they find none in progress.
    const Gesture gesture = *std::exchange(_gesture, std::nullopt);
    const PointerEvent& event = gesture.event;
    // Decided first: a handler of the release may change what lies under the finger.
    const bool clicked = !event.dragged && HandlerNodeAt(world) == gesture.pressed.Get();
    Send(gesture.pressed, [&](PointerHandler& handler) { handler.OnPointerUp(event); });
    if (clicked) Send(gesture.pressed, [&](PointerHandler& handler) { handler.OnClick(event); });
    if (event.dragged) SendDrag(gesture, &PointerHandler::OnEndDrag);
}

void InputQueue::SendDrag(const Gesture& gesture,
                          void (PointerHandler::*hook)(const PointerEvent&)) {
    Send(gesture.dragged, [&](PointerHandler& handler) {
        // A drag that began must end, also for a handler that has stopped taking new ones.
        if (hook == &PointerHandler::OnEndDrag || handler.AcceptsDrag(gesture.dragAxis)) {
            (handler.*hook)(gesture.event);
        }
    });
}

}
