/*
 * Moves a node along a curve of three points, and uses that curve to show a won photo.
 * ShowAnimation resets the photo, then chains its growth, flight and hiding in one sequence, which
 * it returns so that callers can add to it.
 */
#include "ui/rewards/flight.h"

namespace quorral::ui {

void CurvedFlight::Describe(Fields& fields) {
    fields.Add("slopeCoefficient", slopeCoefficient).Add("pathType", pathType);
}

Sequence CurvedFlight::Fly(Behaviour& owner, NodeTarget node, FlightTarget target, float duration,
                           std::function<void()> callback) const {
    const float slope = Clamp01(slopeCoefficient);
    // Both ends are read when the route is asked for, not when the flight is planned, so a target
    // that has moved since is still met.
    const auto route = [slope, target](Vec2 start) {
        const Vec2 end = target.Position();
        // The middle point lies between the midpoint and the corner. From (0, 0) to (10, 4) these
        // are (5, 2) and (0, 4), so a slope of 0.5 gives (2.5, 3).
        return std::vector{start, Lerp((start + end) / 2, {start.x, end.y}, slope), end};
    };
    const Tween move = owner.MoveAlong(node, route, duration, pathType);
    return owner.NewSequence().Append(move.SetEase(Ease::InQuad)).Call(std::move(callback));
}

void PhotoFlyAnimation::Describe(Fields& fields) {
    fields.Add("photo", photo).Add("initialPosition", initialPosition);
    fields.Add("endPosition", endPosition).Add("flyDuration", flyDuration);
    fields.Add("scaleDuration", scaleDuration).Add("scaleValue", scaleValue);
    fields.Add("unScaleValue", unScaleValue).Add("flyEndScaleValue", flyEndScaleValue);
    fields.Add("startDelay", startDelay).Add("flyDelay", flyDelay);
    _flight.Describe(fields);
}

Sequence PhotoFlyAnimation::ShowAnimation() {
    // Ends the earlier run first, or its last steps would hide the photo during the new one.
    _seq.Kill();
    photo->SetWorldPosition(initialPosition->WorldPosition());
    photo->SetScale(unScaleValue);
    // Shown only after its place and scale are reset, so it does not appear where the last flight
    // ended.
    photo->SetActive(true);
    // With the default times it grows until 0.3 s, then flies and shrinks together until 1.0 s.
    _seq = NewSequence()
               .Wait(startDelay)
               .Append(Scale(photo, scaleValue, scaleDuration))
               .Wait(flyDelay)
               .Append(Fly(photo, endPosition, flyDuration))
               .Join(Scale(photo, flyEndScaleValue, flyDuration))
               .Call([this] { photo->SetActive(false); })
               .Call([this] { AnimationCompletedEvent.Raise(); });
    return _seq;
}

Sequence PhotoFlyAnimation::Fly(NodeTarget instance, FlightTarget target, float duration,
                                Action callback) {
    return _flight.Fly(*this, instance, target, duration, std::move(callback));
}

}
