// Puts the scene tree into drawing order, which backwards is also the order of hits.
#pragma once

#include <vector>

#include "engine/base/math.h"

namespace quorral::inline engine {

class Canvas;
class CanvasGroup;
class DrawList;
class Graphic;
class Mask;
class Raycaster;

/// The enabled components of one node that matter to the canvas.
struct CanvasParts {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    Mask* mask = nullptr;
    Raycaster* raycaster = nullptr;
    bool clips = false;
};

/// A graphic in view, with all that its ancestors impose on it.
struct CanvasItem {
    enum class Role { Draw, PushMask, PopMask };

    Role role = Role::Draw;
    Graphic* graphic = nullptr;
    Raycaster* raycaster = nullptr;
    Transform transform{};
    Rect rect{};
    /// In world space.
    Rect clip{};
    float alpha = 1;
    bool takesTouches = true;
};

/// Back to front.
std::vector<CanvasItem> FlattenCanvas();
void DrawCanvas(DrawList& list);

}
