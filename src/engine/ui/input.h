// Pointer input: who a touch reaches, and the events that they get.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"

namespace quorral::inline engine {

struct PointerEvent {
    /// In world space.
    Vec2 position;
    /// Since the last event of the drag.
    Vec2 delta;
    Vec2 pressPosition;
    /// False for a mouse's other buttons.
    bool primary = true;
    /// Whether the gesture has become somebody's drag, which cancels its click.
    bool dragged = false;
};

/// A component that takes pointer events. A press goes to the nearest node with one, at or above
/// the topmost touchable graphic. Its own node's graphic is made touchable, or one is added.
class PointerHandler : public Behaviour {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// The release of a press that began here, wherever it happens.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After the release, when that was over this node and nothing was dragged.
    virtual void OnClick(const PointerEvent&) {}
    /// The held pointer left this node or began to drag another; and it came back.
    virtual void OnPointerExit() {}
    virtual void OnPointerReturn() {}

    virtual bool AcceptsDrag(Axis) const { return false; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual void OnWheel(float /*notches*/) {}

    /// Whether touching it would do anything now.
    virtual bool IsInteractable() const;

protected:
    void OnBuilt() override;
};

struct RaycastHit {
    Node* node;
    int priority;
};

/// Orders and filters the hits on the graphics under its node.
class Raycaster : public Component {
public:
    void JoinCanvas(CanvasParts& parts) override;
    /// Hits of a higher priority come first, whatever is drawn on top. Without a raycaster it is 0.
    virtual int Priority() const { return 0; }
    /// Appends this raycaster's own hits to those of the raycasters before it.
    virtual void Raycast(const std::vector<RaycastHit>& own,
                         std::vector<RaycastHit>& results) const;
};

/// The nodes with a touchable graphic at a world point, in the order that they would take a press.
std::vector<RaycastHit> Raycast(Vec2 world);
/// The node whose handlers a press there would reach, or null.
Node* HandlerNodeAt(Vec2 world);

/// Whether a finger or a mouse button is down, or a key was typed, in this frame.
bool IsAnyInputHeld();

/// A control that a finger can reach now.
struct TouchTarget {
    Node* node;
    /// A world point where it is reached: its middle when that is free.
    Vec2 position;
    /// Its visible labels, joined by blanks.
    std::string text;
};
std::vector<TouchTarget> ReachableTargets();

struct VisibleText {
    Node* node;
    /// Without tags.
    std::string text;
    /// Whether it is too large for its box even when shrunk.
    bool overflows;
};
/// The labels in view, in drawing order; also those that something else is drawn over.
std::vector<VisibleText> VisibleTexts();

}
