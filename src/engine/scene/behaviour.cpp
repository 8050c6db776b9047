/*
 * Makes the tweens that move, turn, scale, shake and fade things. A tween is given a function that
 * runs when its turn comes, notes the start value and returns a second function that shows a given
 * progress. Because the start is read that late, a tween in a sequence carries on from where the
 * one before it left the node. Paths and shakes are worked out as lists of points first, so that a
 * step only interpolates between two of them.
 */
#include "engine/scene/behaviour.h"

#include "engine/base/random.h"

namespace quorral::inline engine {
namespace {

constexpr int StepsPerPathSegment = 10;

using Show = std::function<void(float)>;

/// A tween on a node; `begin` looks at the node when the turn comes.
template <class Begin>
Tween OnNode(Behaviour& owner, Ref<Node> node, float duration, Begin begin) {
    // The captured `Ref` is tested twice: when the turn comes, where an empty function means that
    // there is nothing to show, and again at every step, since the node may go while the tween
    // runs.
    return Tween(&owner, duration, [=]() -> Show {
        if (!node) return {};
        return [node, show = begin(*node)](float progress) {
            if (node) show(*node, progress);
        };
    });
}

// Only the one coordinate is written, over the position of the moment, so a horizontal and a
// vertical tween can run on the same node together.
Tween MoveOnAxis(Behaviour& owner, Ref<Node> target, Axis axis, float to, float duration) {
    return OnNode(owner, target, duration, [=](Node& start) {
        return [=, from = Along(start.Position(), axis)](Node& node, float progress) {
            Vec2 position = node.Position();
            Along(position, axis) = Lerp(from, to, progress);
            node.SetPosition(position);
        };
    });
}

/// `turn` answers how far to turn from the starting angle.
Tween Turn(Behaviour& owner, Ref<Node> target, float duration, std::function<float(float)> turn) {
    return OnNode(owner, target, duration, [=](Node& start) {
        return [from = start.Rotation(), by = turn(start.Rotation())](Node& node, float progress) {
            node.SetRotation(from + by * progress);
        };
    });
}

// Needs at least two points, and passes through all of them. At either end, where a neighbour is
// missing, one is made up by mirroring the other, as in `b * 2 - c`.
Vec2 OnCatmullRom(const std::vector<Vec2>& points, float at) {
    const int last = static_cast<int>(points.size()) - 1;
    // At 1 the segment would be one too far, so the last one is kept: with 4 points `at * last` is
    // 3, the segment is 2 and `t` is 1, which gives the last point.
    const int segment = std::min(static_cast<int>(at * last), last - 1);
    const float t = at * last - segment;
    const Vec2 b = points[segment];
    const Vec2 c = points[segment + 1];
    const Vec2 a = segment > 0 ? points[segment - 1] : b * 2 - c;
    const Vec2 d = segment + 2 <= last ? points[segment + 2] : c * 2 - b;
    return b + ((c - a) + ((a * 2 - b * 5 + c * 4 - d) + ((b - c) * 3 + d - a) * t) * t) * (t / 2);
}

// De Casteljau's algorithm: neighbours are blended until one point is left. The list is taken by
// value because it is overwritten. All the points shape a single curve, so 4 of them make a cubic
// one.
Vec2 OnBezier(std::vector<Vec2> points, float at) {
    for (; points.size() > 1; points.pop_back()) {
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            points[i] = Lerp(points[i], points[i + 1], at);
        }
    }
    return points.front();
}

/// A curve as short straight pieces, walked by distance.
class Path {
public:
    Path(const std::vector<Vec2>& points, PathType type) : _points(points) {
        if (type != PathType::Linear && points.size() > 2) {
            // A curve through 4 points has 3 segments and becomes 30 straight pieces. Two points
            // are a straight line in any case and stay as they are.
            const int steps = StepsPerPathSegment * (static_cast<int>(points.size()) - 1);
            _points.resize(1);
            for (int step = 1; step <= steps; ++step) {
                const float at = static_cast<float>(step) / steps;
                _points.push_back(type == PathType::CatmullRom ? OnCatmullRom(points, at)
                                                               : OnBezier(points, at));
            }
        }
        // `_distances[i]` is the length of the path up to `_points[i]`, so the two lists have the
        // same size.
        for (std::size_t i = 1; i < _points.size(); ++i) {
            _distances.push_back(_distances.back() + (_points[i] - _points[i - 1]).Length());
        }
    }

    // With distances of 0, 3 and 7, a progress of 0.5 is 3.5 along, which is 0.125 of the way from
    // the second point to the third. Progress below 0 or above 1, as from an ease that overshoots,
    // stays at the ends.
    Vec2 At(float progress) const {
        const float distance = std::max(progress, 0.f) * _distances.back();
        const std::size_t next =
            std::ranges::upper_bound(_distances, distance) - _distances.begin();
        if (next == _points.size()) return _points.back();
        // Never zero, even where points coincide: `upper_bound` finds an entry greater than
        // `distance`, and the one before it is not greater.
        const float piece = _distances[next] - _distances[next - 1];
        return Lerp(_points[next - 1], _points[next], (distance - _distances[next - 1]) / piece);
    }

private:
    std::vector<Vec2> _points;
    std::vector<float> _distances{0};
};

/// A shake adds its swings to whatever else moves the node, and takes them all back by its end.
Tween ShakeNode(Behaviour& owner, Ref<Node> target, float duration, Shake shake,
                void (*nudge)(Node&, Vec2)) {
    // At 10 vibrations a second, half a second has 5 swings and 6 offsets. The first and the last
    // offset stay zero, so it takes at least 2 swings to have one between them that moves the
    // node.
    const int swings = std::max(2, static_cast<int>(shake.vibrations * duration));
    std::vector<Vec2> offsets(swings + 1);
    float angle = EffectsRandom().Range(0.f, 360.f);
    for (int i = 1; i < swings; ++i) {
        // With 5 swings the offsets between the ends fade as 1, 0.8, 0.6 and 0.4.
        const float fade = shake.fadeOut ? 1 - static_cast<float>(i - 1) / swings : 1;
        offsets[i] = Vec2::FromAngle(angle) * shake.strength * fade;
        angle += 180 + EffectsRandom().Range(-shake.randomness, shake.randomness);
    }
    const auto begin = [=](Node&) {
        // `applied` is the offset that the node has been given so far, so each step nudges it only
        // by the difference. It sits behind a pointer because the lambda cannot change its own
        // captures.
        return [=, applied = std::make_shared<Vec2>()](Node& node, float progress) {
            // A progress of 1 wraps round to 0, where the offset is zero, so the last step takes
            // back what is still applied.
            const float at = (progress - std::floor(progress)) * swings;
            // A tiny negative progress can round to a full 1 here, and would then read past the
            // last offset.
            const int swing = std::min(static_cast<int>(at), swings - 1);
            const Vec2 offset = Lerp(offsets[swing], offsets[swing + 1], at - swing);
            nudge(node, offset - std::exchange(*applied, offset));
        };
    };
    return OnNode(owner, target, duration, begin).SetEase(Ease::Linear);
}

}

Tween Behaviour::Move(NodeTarget node, Vec2 to, float duration) {
    return Animate<Node>(node, &Node::Position, &Node::SetPosition, to, duration);
}

Tween Behaviour::MoveX(NodeTarget node, float to, float duration) {
    return MoveOnAxis(*this, node, Axis::Horizontal, to, duration);
}

Tween Behaviour::MoveY(NodeTarget node, float to, float duration) {
    return MoveOnAxis(*this, node, Axis::Vertical, to, duration);
}

Tween Behaviour::MoveBy(NodeTarget target, Vec2 offset, float duration) {
    // Each step sets the position afresh from the start, so the offset does not pile up from step
    // to step.
    return OnNode(*this, target, duration, [=](Node& start) {
        return [=, from = start.Position()](Node& node, float progress) {
            node.SetPosition(from + offset * progress);
        };
    });
}

Tween Behaviour::MoveWorld(NodeTarget node, Vec2 to, float duration) {
    return Animate<Node>(node, &Node::WorldPosition, &Node::SetWorldPosition, to, duration);
}

Tween Behaviour::MoveAlong(NodeTarget target, std::vector<Vec2> points, float duration,
                           PathType type) {
    return MoveAlong(
        target, [points](Vec2) { return points; }, duration, type);
}

Tween Behaviour::MoveAlong(NodeTarget target, Route points, float duration, PathType type) {
    return OnNode(*this, target, duration, [=](Node& start) {
        constexpr float SamePlace = 0.01f;
        std::vector<Vec2> route = points(start.WorldPosition());
        // The path has to begin at the node. If the first point is already there, a second one on
        // the same spot would distort the curve. An empty route becomes just the node's place, so
        // `Path` gets at least one point.
        if (route.empty() || (route.front() - start.WorldPosition()).Length() > SamePlace) {
            route.insert(route.begin(), start.WorldPosition());
        }
        return [path = Path(route, type)](Node& node, float progress) {
            node.SetWorldPosition(path.At(progress));
        };
    });
}

Tween Behaviour::MoveAnchors(NodeTarget target, Vec2 min, Vec2 max, float duration) {
    return OnNode(*this, target, duration, [=](Node& start) {
        return [=, from = Rect{start.AnchorMin(), start.AnchorMax()}](Node& node, float progress) {
            node.SetAnchors(Lerp(from.min, min, progress), Lerp(from.max, max, progress));
        };
    });
}

Tween Behaviour::Resize(NodeTarget node, Vec2 sizeDelta, float duration) {
    return Animate<Node>(node, &Node::SizeDelta, &Node::SetSizeDelta, sizeDelta, duration);
}

Tween Behaviour::Scale(NodeTarget node, float to, float duration) {
    return Scale(node, Vec2::Uniform(to), duration);
}

Tween Behaviour::Scale(NodeTarget node, Vec2 to, float duration) {
    const auto set = [](Node& target, Vec2 scale) { target.SetScale(scale); };
    return Animate<Node>(node, &Node::Scale, set, to, duration);
}

Tween Behaviour::Rotate(NodeTarget node, float to, float duration) {
    return Animate<Node>(node, &Node::Rotation, &Node::SetRotation, to, duration);
}

Tween Behaviour::RotateShortWay(NodeTarget node, float to, float duration) {
    // From 350 to 10 the remainder of -340 is 20, so the node is turned to 370: the same
    // direction, but not the number that was asked for.
    return Turn(*this, node, duration,
                [=](float from) { return std::remainder(to - from, 360.f); });
}

Tween Behaviour::RotateBy(NodeTarget node, float degrees, float duration) {
    return Turn(*this, node, duration, [=](float) { return degrees; });
}

Tween Behaviour::ShakePosition(NodeTarget target, float duration, Shake shake) {
    return ShakeNode(*this, target, duration, shake,
                     [](Node& node, Vec2 by) { node.SetPosition(node.Position() + by); });
}

// Only the x of each offset is used, as degrees, so a swing that points mostly up or down turns
// the node little.
Tween Behaviour::ShakeRotation(NodeTarget target, float duration, Shake shake) {
    return ShakeNode(*this, target, duration, shake,
                     [](Node& node, Vec2 by) { node.SetRotation(node.Rotation() + by.x); });
}

Tween Behaviour::Fade(Ref<Fadeable> target, float to, float duration) {
    return Animate(target, &Fadeable::Alpha, &Fadeable::SetAlpha, to, duration);
}

Tween Behaviour::Animate(float from, float to, float duration, std::function<void(float)> show) {
    return Tween(this, duration,
                 [=]() -> Show { return [=](float progress) { show(Lerp(from, to, progress)); }; });
}

Tween Behaviour::Count(int from, int to, float duration, std::function<void(int)> show) {
    return Tween(this, duration, [=]() -> Show {
        return [=](float progress) {
            // Rounds to the nearest, so from 0 to 10 a quarter of the way shows 3. It is done in
            // doubles because a float cannot hold every whole number above 16,777,216.
            show(static_cast<int>(std::llround(Lerp<double>(from, to, progress))));
        };
    });
}

}
