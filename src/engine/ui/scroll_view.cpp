/*
 * Slides the content along one axis within the leeway that its size leaves in the view. A drag
 * shifts it directly and feeds a speed estimate, which the release turns into a velocity.
 * LateUpdate then spends that velocity and draws back any overshoot, and stands aside while a drag
 * is on.
 */
#include "engine/ui/scroll_view.h"

#include "engine/time/game_time.h"

namespace quorral::inline engine {
namespace {

constexpr float SpeedMemory = 0.06f;
constexpr float RestingSpeed = 4;
constexpr float WheelStep = 160;
constexpr float ElasticReach = 400;

}

void DragSpeed::Reset() {
    *this = {};
    _time = Time().realNow;
}

void DragSpeed::Add(float distance) {
    _pending += distance;
    const auto elapsed = static_cast<float>(Time().realNow - _time);
    // Distances that arrive while the clock stands still pile up in _pending and count once it
    // moves, which also avoids dividing by zero.
    if (elapsed <= 0) return;
    const float latest = std::exchange(_pending, 0) / elapsed;
    // The older speed fades with time rather than with the number of calls: after 0.06 seconds it
    // weighs about 37 percent and the latest 63.
    _speed = Lerp(latest, _speed, std::exp(-elapsed / SpeedMemory));
    _time = Time().realNow;
}

float DragSpeed::Value() const {
    // The exponent is minus the time since the last counted movement, so a finger that rests for
    // 0.12 seconds keeps about 13.5 percent of its speed.
    return _speed * std::exp(static_cast<float>(_time - Time().realNow) / SpeedMemory);
}

void ScrollView::Describe(Fields& fields) {
    fields.Add("content", content).Add("axis", axis).Add("movement", movement);
    fields.Add("inertia", inertia).Add("decelerationRate", decelerationRate);
    fields.Add("elasticity", elasticity);
}

std::pair<float, float> ScrollView::Leeway() const {
    const Rect view = GetNode().LocalRect();
    const Rect bounds = content->TransformIn(view).Bounds(content->RectIn(view));
    // For a view from 0 to 100 and content from -150 to 100, back is 0 and forth is 150: the
    // content shows its top and can only move up. Content smaller than the view turns the order
    // round.
    const float back = Along(view.max - bounds.max, axis);
    const float forth = Along(view.min - bounds.min, axis);
    if (back <= forth) return {back, forth};
    // Content smaller than the view rests where its pivot says.
    const float rest = Lerp(forth, back, Along(content->Pivot(), axis));
    return {rest, rest};
}

float ScrollView::Overshoot() const {
    const auto [back, forth] = Leeway();
    // The clamp finds the smallest move that brings the content into range, and its negative is
    // the overshoot: with a leeway of 20 to 50 the content is 20 too far back, so -20.
    return -std::clamp(0.f, back, forth);
}

void ScrollView::Shift(float distance) {
    Vec2 position = content->Position();
    Along(position, axis) += distance;
    content->SetPosition(position);
}

float ScrollView::NormalizedPosition() const {
    const auto [back, forth] = Leeway();
    // Without room to move there is no range to divide by, and the position reads as 0.
    return forth > back ? forth / (forth - back) : 0;
}

void ScrollView::SetNormalizedPosition(float position) {
    // The leeway comes from current sizes, so pending layout has to be done first; a fling still
    // running would then carry the content off again.
    GetNode().RebuildLayout();
    StopMovement();
    const auto [back, forth] = Leeway();
    Shift(Lerp(forth, back, position));
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    _dragging = true;
    _dragSpeed.Reset();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    float distance = Along(GetNode().WorldTransform().Inverse().ApplyToVector(event.delta), axis);
    _dragSpeed.Add(distance);
    // Equal signs mean the drag leads further out. At 200 beyond the end a drag of 40 moves 0.5 *
    // 0.5 * 40 = 10, and from 400 on nothing; dragging back is not slowed.
    if (const float beyond = Overshoot(); beyond * distance > 0) {
        distance *= 0.5f * Clamp01(1 - std::abs(beyond) / ElasticReach);
    }
    Shift(distance);
    if (movement == ScrollMovement::Clamped) ClampContent();
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    _dragging = false;
    _velocity = inertia ? _dragSpeed.Value() : 0;
}

void ScrollView::OnWheel(float notches) {
    StopMovement();
    Shift(-notches * WheelStep);
    ClampContent();
}

void ScrollView::OnDeactivated() {
    _dragging = false;
    StopMovement();
}

void ScrollView::LateUpdate() {
    if (_dragging) return;
    const float seconds = Time().delta;
    Shift(_velocity * seconds);
    // Raising the rate to the frame's seconds makes the slowing the same at any frame rate.
    _velocity *= std::pow(decelerationRate, seconds);
    if (std::abs(_velocity) < RestingSpeed) StopMovement();

    const float beyond = Overshoot();
    if (beyond == 0) return;
    const bool springs = movement == ScrollMovement::Elastic && std::abs(beyond) > 0.5f;
    // The share of the overshoot left after this frame: with an elasticity of 0.1 and 0.02 seconds
    // about 0.82, so 100 beyond shrinks to 82. Clamped content, or the last half unit, keeps 0 and
    // lands on the end at once, which also stops the velocity below.
    const float kept = springs ? std::exp(-seconds / elasticity) : 0;
    Shift(beyond * (kept - 1));
    _velocity *= kept * kept;
}

}
