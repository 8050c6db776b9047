// Copies of a meter's icon that appear where something was won and fly into the meter.
#pragma once

#include "engine/ui/image.h"
#include "ui/rewards/flight.h"

namespace quorral::ui {

/// Its fields appear among those of the component that has it.
struct IconFlight {
    float flyDelay = 0.3f;
    float flyDuration = 0.7f;
    float midFlyScaleValue = 0.6f;
    float flyScaleValue = 1;
    float flyScaleDuration = 0.3f;
    CurvedFlight curve;

    void Describe(Fields& fields);
    /// A copy that marks the start while the others leave it. The caller destroys it.
    Node& PlaceMarker(Image& icon, Node& parent, Vec2 start) const;
    /// A copy grows at `start` (in the world), flies to `target` and is destroyed there.
    Sequence Fly(Behaviour& owner, Image& icon, Node& parent, Vec2 start,
                 FlightTarget target) const;
};

}
