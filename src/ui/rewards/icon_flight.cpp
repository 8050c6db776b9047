/*
 * Makes copies of an icon and sends them to a target. The original stays where it is: a marker is
 * a copy that stands still, and a flying copy grows, travels along the curve and is destroyed on
 * arrival.
 */
#include "ui/rewards/icon_flight.h"

#include "engine/scene/template.h"

namespace quorral::ui {
namespace {

Node& CopyIcon(Image& icon, Node& parent, Vec2 position, float scale) {
    Image& copy = CopyNode(icon, parent);
    copy.SetColor({});
    // Set in the world after the copy has its parent, so the parent's own place does not shift it.
    copy.GetNode().SetWorldPosition(position);
    copy.GetNode().SetScale(scale);
    return copy.GetNode();
}

}

void IconFlight::Describe(Fields& fields) {
    fields.Add("flyDelay", flyDelay).Add("flyDuration", flyDuration);
    fields.Add("midFlyScaleValue", midFlyScaleValue).Add("flyScaleValue", flyScaleValue);
    fields.Add("flyScaleDuration", flyScaleDuration);
    curve.Describe(fields);
}

Node& IconFlight::PlaceMarker(Image& icon, Node& parent, Vec2 start) const {
    return CopyIcon(icon, parent, start, midFlyScaleValue);
}

Sequence IconFlight::Fly(Behaviour& owner, Image& icon, Node& parent, Vec2 start,
                         FlightTarget target) const {
    const Ref<Node> copy = CopyIcon(icon, parent, start, 0);
    // The growth is inserted at 0 and so runs during the wait. By default the copy reaches scale
    // 0.6 at 0.3 s, then flies and grows to 1 until 1.0 s.
    return owner.NewSequence()
        .Wait(flyDelay)
        .Insert(0, owner.Scale(copy, midFlyScaleValue, flyScaleDuration))
        .Append(curve.Fly(owner, copy, target, flyDuration))
        .Join(owner.Scale(copy, flyScaleValue, flyDuration))
        .Call([copy] { copy->Destroy(); });
}

}
