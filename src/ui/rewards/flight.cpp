#include "ui/rewards/flight.h"

namespace quorral::ui {

void CurvedFlight::Describe(Fields& fields) {
    fields.Add("slopeCoefficient", slopeCoefficient).Add("pathType", pathType);
}

Sequence CurvedFlight::Fly(Behaviour& owner, NodeTarget node, Vec2 target, float duration,
                           std::function<void()> callback) const {
    const Vec2 start = node->WorldPosition();
    const Vec2 control = Lerp((start + target) / 2, {start.x, target.y}, Clamp01(slopeCoefficient));
    const Tween move = owner.MoveAlong(node, {start, control, target}, duration, pathType);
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
    _seq.Kill();
    photo->SetWorldPosition(initialPosition->WorldPosition());
    photo->SetScale(unScaleValue);
    photo->SetActive(true);
    _seq = NewSequence()
               .Wait(startDelay)
               .Append(Scale(photo, scaleValue, scaleDuration))
               .Wait(flyDelay)
               .Append(Fly(photo, endPosition->WorldPosition(), flyDuration))
               .Join(Scale(photo, flyEndScaleValue, flyDuration))
               .Call([this] { photo->SetActive(false); })
               .Call([this] { AnimationCompletedEvent.Raise(); });
    return _seq;
}

Sequence PhotoFlyAnimation::Fly(NodeTarget instance, Vec2 targetPosition, float duration,
                                Action callback) {
    return _flight.Fly(*this, instance, targetPosition, duration, std::move(callback));
}

}
