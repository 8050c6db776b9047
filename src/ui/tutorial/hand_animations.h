// The two ways in which the tutorials' hand moves: pointing and swiping.
#pragma once

#include "engine/scene/behaviour.h"

namespace quorral::ui {

/// Moves and turns the hand back and forth between two markers.
class HandAnimation : public Behaviour {
public:
    void Describe(Fields& fields) override;
    Sequence PlayAnimation();

private:
    void OnCreated() override;

    Ref<Node> hand;
    Ref<Node> startPosition;
    Ref<Node> endPosition;
    float moveDuration = 0.5f;
    bool playOnAwake = true;
};

class SwipingHandAnimation : public Behaviour {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreated() override { MoveBy(this, distance, duration).SetLoops(loop ? Endless : 1); }

    float duration = 1;
    Vec2 distance;
    bool loop = false;
};

}
