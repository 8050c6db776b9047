// The curved flight of won icons and photos, and the photo that takes it.
#pragma once

#include "engine/scene/behaviour.h"

namespace quorral::ui {

/// Where a flight ends, read as it sets off: a node that may still be sliding into place when the
/// flight is planned, or a fixed world position.
class FlightTarget {
public:
    FlightTarget(Vec2 position) : _position(position) {}
    FlightTarget(Ref<Node> node)
        : _position(node ? node->WorldPosition() : Vec2{}), _node(std::move(node)) {}
    FlightTarget(Node& node) : FlightTarget(Ref<Node>(node)) {}

    /// Where the node stood when the flight was planned, if it is gone by the time it sets off.
    Vec2 Position() const { return _node ? _node->WorldPosition() : _position; }

private:
    Vec2 _position;
    Ref<Node> _node;
};

/// Its fields appear among those of the component that has it.
struct CurvedFlight {
    /// 0 is a straight line; 1 goes through the corner at the start's x and the target's y.
    float slopeCoefficient = 0.5f;
    PathType pathType = PathType::CatmullRom;

    void Describe(Fields& fields);
    /// From where the node is when the flight starts to the target, gathering speed.
    Sequence Fly(Behaviour& owner, NodeTarget node, FlightTarget target, float duration,
                 std::function<void()> callback = {}) const;
};

/// A won photo grows, then flies to its place. A new flight ends the one before it.
class PhotoFlyAnimation : public Behaviour {
public:
    void Describe(Fields& fields) override;

    Node& Photo() const { return *photo; }
    /// Callers append what follows the arrival.
    Sequence ShowAnimation();
    Sequence Fly(NodeTarget instance, FlightTarget target, float duration, Action callback = {});

    Event<> AnimationStartedEvent;
    Event<> AnimationCompletedEvent;

private:
    Ref<Node> photo;
    Ref<Node> initialPosition;
    Ref<Node> endPosition;
    float flyDuration = 0.7f;
    float scaleDuration = 0.3f;
    float scaleValue = 1;
    float unScaleValue = 0;
    float flyEndScaleValue = 0.3f;
    float startDelay = 0;
    float flyDelay = 0;
    CurvedFlight _flight;

    Sequence _seq;
};

}
