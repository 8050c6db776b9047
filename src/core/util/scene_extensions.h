// Geometry that several screens need.
#pragma once

#include "engine/scene/scenes.h"

namespace quorral::inline core {

/// The midpoint.
constexpr Vec2 Average(Vec2 a, Vec2 b) {
    return (a + b) * 0.5f;
}

/// The position for a scroll view's content that brings one of its children into view.
inline Vec2 GetSnapPosition(const Node& scrollView, const Node& content, const Node& child) {
    CanvasRoot().RebuildLayout();
    return scrollView.ToLocal(content.WorldPosition()) -
           scrollView.ToLocal(child.WorldPosition() - child.SizeDelta());
}

}
