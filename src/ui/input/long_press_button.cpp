/*
 * Times a press against the real clock and reports it as long while it is still held, or as short
 * on release. The pager's events suspend this: a change of page ends the press, and no new one is
 * timed until the page has settled.
 */
#include "ui/input/long_press_button.h"

#include "engine/time/game_time.h"

namespace quorral::ui {

void LongPressButton::Describe(Fields& fields) {
    fields.Add("horizontalScrollSnap", horizontalScrollSnap);
    fields.Signal("onLongPressEvent", OnLongPress);
}

void LongPressButton::OnCreated() {
    horizontalScrollSnap->SelectionChangeStartEvent.Subscribe(this, [this] {
        _pagerAtRest = false;
        EndPress();
    });
    horizontalScrollSnap->SelectionPageChangedEvent.Subscribe(this, [this] {
        _pagerAtRest = true;
        EndPress();
    });
}

void LongPressButton::OnPointerDown(const PointerEvent& event) {
    if (!_pagerAtRest || !event.primary) return;
    _pressed = true;
    _pressedTime = Time().realNow;
    LongPressStartedEvent.Raise(LongPressDuration);
}

void LongPressButton::Update() {
    if (!_pressed || !IsLong()) return;
    // Cleared first, so one hold reports once: pressed at 10.0, it fires in the first update from
    // 10.9 on.
    _pressed = false;
    OnLongPress.Raise();
    LongPressEndedEvent.Raise();
}

void LongPressButton::OnPointerUp(const PointerEvent&) {
    EndPress();
    // EndPress leaves _pressedTime alone, so the length can still be judged here, and a long press
    // is not also reported as short.
    if (_pagerAtRest && !IsLong()) ShortPressEvent.Raise();
}

void LongPressButton::EndPress() {
    _pressed = false;
    LongPressEndedEvent.Raise();
}

bool LongPressButton::IsLong() const {
    // Before the first press _pressedTime is minus the duration, so even at time 0 this is true
    // and a release alone is not short.
    return Time().realNow - _pressedTime >= LongPressDuration;
}

}
