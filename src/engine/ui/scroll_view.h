// A window onto larger content that the player drags, with inertia and elastic or clamped ends.
#pragma once

#include "engine/ui/input.h"

namespace quorral::inline engine {

/// Follows the speed of a drag, so that its release can fling.
class DragSpeed {
public:
    void Reset();
    void Add(float distance);
    /// In units a second; it dies down while the finger rests.
    float Value() const;

private:
    float _speed = 0;
    float _pending = 0;
    double _time = 0;
};

enum class ScrollMovement { Elastic, Clamped };

/// Its own node is the viewport (give it a RectClip) and `content` a child of that.
class ScrollView : public PointerHandler {
public:
    void Describe(Fields& fields) override;

    Node& Content() const { return *content; }
    /// 0 shows the content's bottom or left end, 1 its top or right end.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);
    ScrollMovement Movement() const { return movement; }
    void SetMovement(ScrollMovement value) { movement = value; }
    void StopMovement() { _velocity = 0; }
    /// Takes back at once whatever the content was moved beyond its ends.
    void ClampContent() { Shift(-Overshoot()); }

    bool AcceptsDrag(Axis dragAxis) const override { return dragAxis == axis; }
    void OnPointerDown(const PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

private:
    void LateUpdate() override;
    void OnDeactivated() override;

    /// How far the content can move back (negative) and forth before it reaches an end.
    std::pair<float, float> Leeway() const;
    float Overshoot() const;
    void Shift(float distance);

    Ref<Node> content;
    Axis axis = Axis::Vertical;
    ScrollMovement movement = ScrollMovement::Elastic;
    bool inertia = true;
    /// The share of its speed that a fling keeps after a second.
    float decelerationRate = 0.135f;
    /// About how many seconds the content takes to spring back.
    float elasticity = 0.1f;

    DragSpeed _dragSpeed;
    float _velocity = 0;
    bool _dragging = false;
};

}
