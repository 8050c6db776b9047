// The base of the game's components: a Component that can make tweens, which end with it.
#pragma once

#include <concepts>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace quorral::inline engine {

/// The node that a tween acts on, given as a node or as any component on it.
class NodeTarget : public Ref<Node> {
public:
    NodeTarget(Node& node) : Ref(node) {}
    NodeTarget(Component& component) : Ref(component.GetNode()) {}
    template <class T>
    NodeTarget(T* pointer) : NodeTarget(*pointer) {}
    template <class T>
    NodeTarget(const Ref<T>& reference) : NodeTarget(*reference) {}
};

/// Something with an opacity: a graphic or a canvas group.
class Fadeable : public Component {
public:
    virtual float Alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
};

enum class PathType { Linear, CatmullRom, CubicBezier };

struct Shake {
    float strength = 1;
    /// Swings a second.
    int vibrations = 10;
    /// How many degrees a swing may stray from the opposite of the last one.
    float randomness = 90;
    bool fadeOut = true;
};

/// A tween whose target is gone keeps its time and its callbacks, and changes nothing.
class Behaviour : public Component {
public:
    Sequence NewSequence() { return Sequence(this); }

    /// These move the position from the anchors.
    Tween Move(NodeTarget node, Vec2 to, float duration);
    Tween MoveX(NodeTarget node, float to, float duration);
    Tween MoveY(NodeTarget node, float to, float duration);
    Tween MoveBy(NodeTarget node, Vec2 offset, float duration);
    Tween MoveWorld(NodeTarget node, Vec2 to, float duration);
    /// From where the node is through world points, at an even pace. As a Bézier curve the points
    /// between the ends only pull on the path.
    Tween MoveAlong(NodeTarget node, std::vector<Vec2> points, float duration,
                    PathType type = PathType::CatmullRom);
    /// Answers the points when the tween's turn comes, from where the node is then.
    using Route = std::function<std::vector<Vec2>(Vec2 from)>;
    Tween MoveAlong(NodeTarget node, Route route, float duration,
                    PathType type = PathType::CatmullRom);
    Tween MoveAnchors(NodeTarget node, Vec2 min, Vec2 max, float duration);
    Tween Resize(NodeTarget node, Vec2 sizeDelta, float duration);
    Tween Scale(NodeTarget node, float to, float duration);
    Tween Scale(NodeTarget node, Vec2 to, float duration);
    /// To exactly that many degrees, however many turns it takes.
    Tween Rotate(NodeTarget node, float to, float duration);
    Tween RotateShortWay(NodeTarget node, float to, float duration);
    Tween RotateBy(NodeTarget node, float degrees, float duration);
    Tween ShakePosition(NodeTarget node, float duration, Shake shake);
    Tween ShakeRotation(NodeTarget node, float duration, Shake shake);
    Tween Fade(Ref<Fadeable> target, float to, float duration);

    /// Any float, Vec2 or Color property: `Animate(bar, &Slider::Value, &Slider::SetValue, 1, 2)`.
    template <class T, class Owner, class Value, class Setter>
    Tween Animate(Ref<T> target, Value (Owner::*get)() const, Setter set,
                  std::type_identity_t<Value> to, float duration) {
        return Tween(this, duration, [=]() -> std::function<void(float)> {
            const Value from = target ? ((*target).*get)() : to;
            return [=](float progress) {
                if (target) std::invoke(set, *target, Lerp(from, to, progress));
            };
        });
    }
    Tween Animate(float from, float to, float duration, std::function<void(float)> show);
    /// Whole numbers; the last call has exactly `to`.
    Tween Count(int from, int to, float duration, std::function<void(int)> show);
};

}
