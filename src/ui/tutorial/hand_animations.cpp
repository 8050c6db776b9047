/*
 * Moves the tutorial hand, either swinging it between two markers or shifting the component's own
 * node by a distance.
 */
#include "ui/tutorial/hand_animations.h"

namespace quorral::ui {

void HandAnimation::Describe(Fields& fields) {
    fields.Add("hand", hand).Add("startPosition", startPosition).Add("endPosition", endPosition);
    fields.Add("moveDuration", moveDuration).Add("playOnAwake", playOnAwake);
    fields.Operation("PlayAnimation", [this] { PlayAnimation(); });
}

void HandAnimation::OnCreated() {
    if (playOnAwake) PlayAnimation();
}

Sequence HandAnimation::PlayAnimation() {
    // The yoyo turns between the pose at its start and that of the end marker, so the hand is put
    // on the start marker first. The end marker is read once, here.
    hand->SetPosition(startPosition->Position());
    hand->SetRotation(startPosition->Rotation());
    return NewSequence()
        .Append(Move(hand, endPosition->Position(), moveDuration))
        .Join(RotateShortWay(hand, endPosition->Rotation(), moveDuration))
        .SetLoops(Endless, LoopType::Yoyo);
}

void SwipingHandAnimation::Describe(Fields& fields) {
    fields.Add("duration", duration).Add("distance", distance).Add("loop", loop);
}

}
